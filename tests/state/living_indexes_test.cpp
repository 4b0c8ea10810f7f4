/*
 * Changes persons, offices and loyalties in many ways and checks that what is kept up to date
 * along the way equals what a fresh look at the persons gives. The first test takes a snapshot of
 * the indexes, lets dns::cliveperson() catch up with one change, and compares the result with that
 * of dns::rebuildLivingIndexes(). The others watch the person table itself: its layout and records
 * counters, and its answer to who is free to talk. The changes of a test run on the same world and
 * build on each other, so their order matters.
 */
#include <functional>
#include <tuple>

#include "characters/influence.h"
#include "characters/loyalty.h"
#include "offices/holders.h"
#include "offices/office_table.h"
#include "state/persons.h"
#include "state/stores.h"
#include "support/world_fixture.h"

namespace {

class LivingIndexes : public WorldFixture {};

/// All that the indexes and the reckoning of influence leave behind.
struct Indexed {
    Ints living, withLeave, mighty;
    std::vector<std::pair<int, Ints>> places;
    std::vector<std::tuple<int, int, int, double, int>> persons; ///< id, influence, worth, weight and place
    std::vector<Ints> holders;
    int rulersFondness = 0;
    // Compares the members one by one, and the vectors element by element, so persons or places in
    // another order count as a difference too.
    bool operator==(const Indexed&) const = default;
};

// Copies everything by value, so that a snapshot stays as it was while the stores change. The walk
// over posperson goes through std::as_const, which keeps it to read access.
Indexed indexed() {
    Indexed now{dns::liveperson, dns::livepersonwithleave, dns::powerp};
    for (const auto& [place, ids] : std::as_const(dns::posperson)) now.places.emplace_back(place, ids);
    for (const person& p : dns::persons) now.persons.emplace_back(p.id, p.eff, p._jobeff, p._jobeff1, p.pos);
    for (const int code : dns::officeCodes()) now.holders.push_back(dns::holdersOf(code));
    // With no mighty person there is nobody to ask about, and the fondness stays 0.
    if (!dns::powerp.empty()) now.rulersFondness = who(Cast::ruler).getloyalty(dns::powerp[0]);
    return now;
}

TEST_F(LivingIndexes, WhatIsKeptEqualsARebuildFromScratchAfterEveryKindOfChange) {
    // Two families of officials with supporters, a commander and a household at the capital and in a province.
    person& premier = add({.age = 60, .job = Office::premier});
    person& son = add({.age = 35, .job = Office::censorateClerk, .fa = premier.id});
    person& minister = add({.age = 50, .job = Office::ritesMinister});
    person& head = add({.age = 45, .job = Office::chancelleryHead});
    person& commander = add({.age = 40, .job = Office::firstArmyCommander});
    person& supporter = add({.age = 30, .job = Office::censorateClerk - 1});
    person& follower = add({.age = 25});
    person& wife = add({.age = 30, .sex = Sex::female});
    person& provincial = add({.age = 30, .pos = Place::firstProvince});
    setloyalty(supporter, minister.id, 80);
    setloyalty(follower, head.id, 60);
    // Brings the indexes in line with the new persons, so that the first snapshot shows a settled
    // state and the first difference is due to the first change alone.
    dns::rebuildLivingIndexes();

    // Each change moves what the indexes hold; each of the rules' own writes to what the indexes make is undone.
    const struct {
        // Applied in the order of the list, on top of the changes before it. The second loyalty of
        // 95 repeats the first and so moves nothing, and the leave of the son is given and then
        // taken back. Once the follower's record has been created anew, no later change may use
        // the old reference to it.
        std::function<void()> make;
        // Whether the snapshot after the change has to differ from the one before it. False stands
        // for changes without effect and for direct writes to derived values, which cliveperson()
        // has to put right again.
        bool moves;
    } changes[] = {
        {[&] { add({.age = 20, .job = Office::ritesMinister + 1}); }, true},
        {[&] { minister.setPre(60); }, true},
        {[&] { supporter.setJob(Office::chancelleryHead + 1); }, true},
        {[&] { setloyalty(follower, minister.id, 95); }, true},
        {[&] { setloyalty(follower, minister.id, 95); }, false},
        {[&] { head.reloyalty.at(follower.id) = 100; }, true},
        {[&] { supporter.pjob = Office::clansman; }, true},
        {[&] { follower.hjob = Office::firstDignity; }, true},
        {[&] { wife.mjob = Office::clansmanSpouse; }, true},
        {[&] { wed(wife, who(Cast::ruler)), wife.hjob = Office::consort; }, true},
        {[&] { wife.setPar(-1); }, true},
        {[&] { dns::ints.set("army0", 40000); }, true},
        {[&] { provincial.pos = Place::capital; }, true},
        {[&] { head.pos = Place::firstProvince; }, true},
        {[&] { head.pos = Place::farRealm; }, true},
        {[&] { son.setLeave(true); }, true},
        {[&] { son.setLeave(false); }, true},
        {[&] { supporter.live = false; }, true},
        {[&] { premier.live = false; }, true},
        {[&] { dns::persons.create(follower.id).setJob(Office::ritesMinister); }, true},
        {[&] { setloyalty0(who(Cast::ruler), dns::powerp[0], 50); }, true},
        {[&] { who(Cast::ruler).setJob(0); }, true},
        {[&] { minister.eff = 0, commander._jobeff = 0; }, false},
        {[&] { dns::posperson.clear(); }, true},
        {[&] { dns::liveperson.remove(Cast::player), dns::cjobnum(); }, false},
        {[&] { dns::removeHolder(Office::ritesMinister, minister.id); }, false},
    };
    for (std::size_t change = 0; change < std::size(changes); ++change) {
        const Indexed before = indexed();
        changes[change].make();
        // Twice, as on two ticks: the holder sets that the first one rebuilds are the second one's.
        dns::cliveperson();
        dns::cliveperson();
        // Taken before the rebuild below, which would otherwise hide whatever cliveperson()
        // missed.
        const Indexed kept = indexed();
        EXPECT_EQ(kept != before, changes[change].moves) << "change " << change;
        dns::rebuildLivingIndexes();
        // The rebuild also leaves a settled state, from which the next change starts.
        EXPECT_EQ(kept, indexed()) << "after change " << change;
    }
}

TEST_F(LivingIndexes, TheTableTellsWhenItsIdsNoLongerFindTheRecordsTheyFound) {
    // A change of layout means that ids may be found elsewhere, a change of records that an id may
    // lead to another record. The three steps below move neither, then the second alone, then
    // both.
    const std::uint64_t layout = dns::persons.layout(), records = dns::persons.records();
    const int id = add().id;
    EXPECT_EQ(dns::persons.layout(), layout);
    EXPECT_EQ(dns::persons.records(), records);
    // The id is already taken, so its record is replaced where it stands: records() moves and
    // layout() does not.
    dns::persons.create(id);
    EXPECT_EQ(dns::persons.layout(), layout);
    EXPECT_NE(dns::persons.records(), records);
    const std::uint64_t replaced = dns::persons.records();
    dns::persons.remove(id);
    EXPECT_NE(dns::persons.layout(), layout);
    EXPECT_NE(dns::persons.records(), replaced);
}

TEST_F(LivingIndexes, WhoIsFreeToTalkIsKeptAsThePersonsStandAfterEveryKindOfChange) {
    person& friendly = add({.age = 30});
    person& child = add({.age = 6});
    person& other = add({.age = 40});
    // Works out from the person's own data who is free, and compares that with the table's stored
    // answer. It stops at the first person for whom the two differ. The table is a parameter so
    // that the last change can check persons_past in the same way.
    const auto heldAsTheyStand = [](const PersonTable& table = dns::persons) {
        for (const person& p : table) {
            // Six is the lowest age that counts: the child is free at 6 and not at 5, which two of
            // the changes below try in turn.
            const bool free = p.id >= 1 && !p.leave() && p.live && !p.has(Flag::busy) && p.age() >= 6;
            if (table.isFreeToTalk(p.id) != free) return false;
        }
        return true;
    };
    // These reach the same few facts by different routes: direct writes, setters, copies, replaced
    // records and a move of the whole table. The copy put in the child's place arrives with the id
    // of its source, so it is given the child's id. That id is read before set() replaces the
    // record, because an assignment evaluates its right side first.
    const std::function<void()> changes[] = {
        [&] { friendly.live = false; },
        [&] { friendly.live = true; },
        [&] { friendly.addflag(Flag::busy); },
        [&] { friendly.removeflag(Flag::busy); },
        [&] { friendly.mark(Flag::busy); },
        [&] { friendly.copyflags(other); },
        [&] { child.setAge(5); },
        [&] { child.setAge(6); },
        [&] { other.setLeave(true); },
        [&] { other.copyto(friendly, /*withlog=*/false); },
        [&] { other.setLeave(false), friendly.addflag(Flag::busy), other.copyto(friendly, /*withlog=*/false); },
        [&] { dns::persons.set(child.id, std::make_unique<person>(other)).id = child.id; },
        [&] { add({.age = 3}), add({.age = 20}); },
        [&] { dns::persons.create(other.id); },
        [&] {
            // What is kept goes with the persons to another table.
            dns::persons_past = std::move(dns::persons);
            EXPECT_TRUE(heldAsTheyStand(dns::persons_past));
            // The table that was moved from must not go on answering for persons it no longer
            // holds.
            EXPECT_FALSE(dns::persons.isFreeToTalk(friendly.id));
            dns::persons = std::move(dns::persons_past);
        },
    };
    // Checked once before any change, so that a failure in the loop points to the change it names.
    EXPECT_TRUE(heldAsTheyStand());
    for (std::size_t change = 0; change < std::size(changes); ++change) {
        changes[change]();
        EXPECT_TRUE(heldAsTheyStand()) << "after change " << change;
    }
}

} // namespace
