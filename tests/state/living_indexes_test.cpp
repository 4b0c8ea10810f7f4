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
    bool operator==(const Indexed&) const = default;
};

Indexed indexed() {
    Indexed now{dns::liveperson, dns::livepersonwithleave, dns::powerp};
    for (const auto& [place, ids] : std::as_const(dns::posperson)) now.places.emplace_back(place, ids);
    for (const person& p : dns::persons) now.persons.emplace_back(p.id, p.eff, p._jobeff, p._jobeff1, p.pos);
    for (const int code : dns::officeCodes()) now.holders.push_back(dns::holdersOf(code));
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
    dns::rebuildLivingIndexes();

    // Each change moves what the indexes hold; each of the rules' own writes to what the indexes make is undone.
    const struct {
        std::function<void()> make;
        bool moves;
    } changes[] = {
        {[&] { add({.age = 20, .job = Office::ritesMinister + 1}); }, true},
        {[&] { minister.setPre(60); }, true},
        {[&] { supporter.setJob(Office::chancelleryHead + 1); }, true},
        {[&] { setloyalty(follower, minister.id, 95); }, true},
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
        const Indexed kept = indexed();
        EXPECT_EQ(kept != before, changes[change].moves) << "change " << change;
        dns::rebuildLivingIndexes();
        EXPECT_EQ(kept, indexed()) << "after change " << change;
    }
}

} // namespace
