/*
 * Holds the kept lists of friends, foes and devoted people to what a fresh walk over the loyalty
 * maps finds. One person's feelings, and those of others towards them, go through a chain of
 * changes made by setters and by direct writes to the maps. After each change all three lists are
 * compared with the maps, entry by entry and in order.
 */
#include "characters/strong_feelings.h"

#include <functional>

#include "characters/loyalty.h"
#include "support/world_fixture.h"

namespace {

class StrongFeelings : public WorldFixture {};

using Pairs = std::vector<std::pair<int, int>>;

Pairs listed(const FeltList& list) {
    Pairs pairs;
    for (const Felt felt : list) pairs.emplace_back(felt.id, felt.feeling);
    return pairs;
}

/// What a walk over the map finds, in its order.
Pairs walked(const IntMap& feelings, bool (*holds)(int)) {
    Pairs pairs;
    for (const auto& [id, feeling] : feelings) {
        if (holds(feeling)) pairs.emplace_back(id, feeling);
    }
    return pairs;
}

// The bound itself counts as friendly, while a feeling of 0 is not hostile.
bool isFriendly(int feeling) { return feeling >= friendlyFrom; }
bool isHostile(int feeling) { return feeling < 0; }

TEST_F(StrongFeelings, TheKeptListsAreTheMapWalkedAfterEveryKindOfChange) {
    person& self = add();
    std::vector<person*> others;
    // The pointers are used after later calls to add, so records must keep their addresses as the
    // world grows.
    for (int other = 0; other < 12; ++other) others.push_back(&add());
    const auto id = [&](int other) { return others[other]->id; };
    // The feelings run through -40, 0, 40 and 80 in turn, so foes, friends and a zero are all set
    // at the start.
    for (int other = 0; other < 12; ++other) setloyalty0(self, id(other), (other % 4 - 1) * 40);
    for (int other = 0; other < 12; ++other) setloyalty0(*others[other], self.id, 35 - other * 10);
    // Asked for once, so that from here on the setters keep them.
    friendsOf(self), devotedTo(self);

    // The changes run in this order on the same records, each starting from what the last one
    // left.
    const std::function<void()> changes[] = {
        [&] { shiftLoyalty(self, id(0), +80, /*canheat=*/true); },
        [&] { shiftLoyalty(self, id(2), -100, /*canheat=*/true); },
        [&] { setloyalty(self, id(3), 10); },
        [&] { setloyalty(self, id(1), 45); },
        [&] { addlo(self, id(5), -20); },
        [&] { setloyalty0(self, id(2), 0), setloyalty0(self, id(4), 0); },
        [&] { setloyalty0(self, add().id, -5), setloyalty0(self, add().id, 90); },
        [&] { setloyalty0(*others[7], self.id, 80), setloyalty0(*others[0], self.id, 0); },
        [&] { shiftLoyalty(*others[9], self.id, +100, /*canheat=*/true); },
        [&] { self.loyalty.set(id(6), 60), self.reloyalty.set(id(10), 50); },
        [&] {
            // Flipping every sign in place goes past the setters: the 60 just written for id(6)
            // becomes -60, a foe.
            for (auto& entry : self.loyalty) entry.second = -entry.second;
        },
        [&] { self.loyalty.remove(id(8)), self.reloyalty.remove(id(1)); },
        [&] { self.loyalty = others[3]->loyalty; },
        [&] { self.loyalty.clear(), setloyalty0(self, id(11), 70); },
    };
    // Checking after each change, not just at the end, keeps a later one from hiding a list that
    // went stale.
    for (std::size_t change = 0; change < std::size(changes); ++change) {
        changes[change]();
        EXPECT_EQ(listed(friendsOf(self)), walked(self.loyalty, isFriendly)) << "friends after change " << change;
        EXPECT_EQ(listed(foesOf(self)), walked(self.loyalty, isHostile)) << "foes after change " << change;
        EXPECT_EQ(listed(devotedTo(self)), walked(self.reloyalty, isFriendly)) << "devoted after change " << change;
    }
}

} // namespace
