#include "characters/strong_feelings.h"

#include <algorithm>

using strong_feelings::stale;
using strong_feelings::stamps;

namespace {

/// The lists of one person, as slots of its maps. The values are read from the map, so that a change that leaves an
/// entry in its list or out of it needs nothing but the new revision: so it is for nearly every change.
struct Lists {
    std::vector<int> friends, foes, devoted;
};

/// By id, beside the stamps. A person of the past life, or one that is not registered, shares the lists of its id,
/// and the revisions tell the maps apart.
std::vector<Lists> lists;

Lists& listsOf(const person& p) {
    const auto id = static_cast<std::size_t>(p.id);
    if (id >= lists.size()) {
        lists.resize(id + 1);
        stamps.resize(id + 1, {stale, stale});
    }
    return lists[id];
}

bool isFriendly(int feeling) { return feeling >= friendlyFrom; }
bool isHostile(int feeling) { return feeling < 0; }

void drawUpOwn(const person& p, Lists& kept) {
    kept.friends.clear();
    kept.foes.clear();
    p.loyalty.forEachSlot([&](int slot, const auto& entry) {
        if (isFriendly(entry.second)) kept.friends.push_back(slot);
        if (isHostile(entry.second)) kept.foes.push_back(slot);
    });
    stamps[static_cast<std::size_t>(p.id)].loyalty = p.loyalty.revision();
}

void drawUpRegard(const person& p, Lists& kept) {
    kept.devoted.clear();
    p.reloyalty.forEachSlot([&](int slot, const auto& entry) {
        if (isFriendly(entry.second)) kept.devoted.push_back(slot);
    });
    stamps[static_cast<std::size_t>(p.id)].reloyalty = p.reloyalty.revision();
}

/// Enters the slot of `id` in a list, or takes it out. False when the list does not hold what it should, which cannot
/// happen while it stood for its map.
bool move(std::vector<int>& list, const IntMap& map, int id, bool in) {
    const int slot = map.slotOf(id);
    const auto place = std::ranges::lower_bound(list, slot);
    const bool there = place != list.end() && *place == slot;
    if (slot < 0 || there == in) return false;
    if (in) {
        list.insert(place, slot);
    } else {
        list.erase(place);
    }
    return true;
}

} // namespace

FeltList friendsOf(const person& p) {
    Lists& kept = listsOf(p);
    if (stamps[static_cast<std::size_t>(p.id)].loyalty != p.loyalty.revision()) drawUpOwn(p, kept);
    return {p.loyalty, kept.friends};
}

FeltList foesOf(const person& p) {
    Lists& kept = listsOf(p);
    if (stamps[static_cast<std::size_t>(p.id)].loyalty != p.loyalty.revision()) drawUpOwn(p, kept);
    return {p.loyalty, kept.foes};
}

FeltList devotedTo(const person& p) {
    Lists& kept = listsOf(p);
    if (stamps[static_cast<std::size_t>(p.id)].reloyalty != p.reloyalty.revision()) drawUpRegard(p, kept);
    return {p.reloyalty, kept.devoted};
}

void strong_feelings::cross(const person& p, Feelings map, int id, int before, int after) {
    Lists& kept = listsOf(p);
    Stamps& stamp = stamps[static_cast<std::size_t>(p.id)];
    if (map == Feelings::loyalty) {
        const auto follow = [&](std::vector<int>& list, bool (*holds)(int)) {
            return holds(before) == holds(after) || move(list, p.loyalty, id, holds(after));
        };
        const bool follows = follow(kept.friends, isFriendly) && follow(kept.foes, isHostile);
        stamp.loyalty = follows ? p.loyalty.revision() : stale;
    } else {
        const bool follows = move(kept.devoted, p.reloyalty, id, isFriendly(after));
        stamp.reloyalty = follows ? p.reloyalty.revision() : stale;
    }
}
