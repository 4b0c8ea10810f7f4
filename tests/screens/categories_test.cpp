/*
 * Checks the rows into which peopleCategories() files the persons the player has met, and how
 * letterSubjects() narrows them for the reader of a letter. Each test plays in a freshly started
 * world and resets the state afterwards. It picks fitting persons from that world with meet() or
 * adds plain ones with acquaintance(), then compares the rows that rowsOf() finds for them. A
 * person can stand in several rows at once, or in none.
 */
#include "screens/panels/categories.h"

#include <gmock/gmock.h>

#include "characters/status.h"
#include "families/wealth.h"
#include "offices/holders.h"
#include "sim/simulation.h"
#include "state/persons.h"
#include "state/reset.h"
#include "state/stores.h"
#include "state/vocabulary.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PeopleCategories : public testing::Test {
protected:
    void SetUp() override { sim::startGame(1, 1); }
    void TearDown() override { dns::resetAll(); }

    /// An acquaintance without kin.
    static person& acquaintance(int job = 0) {
        // Searches upwards from 5000 for a free id, so repeated calls give different persons.
        // Tests hold on to the references while they create more, and thus rely on the store not
        // moving its entries.
        int id = 5000;
        while (dns::persons.contains(id)) ++id;
        person& p = dns::persons.create(id);
        p.setAge(30);
        p.setJob(job);
        p.mark(Flag::metPlayer);
        dns::cliveperson();
        return p;
    }
    // Rows come in ascending order, which the expected lists must follow. The default groups are
    // built anew at each call, so a change to a person shows in the next one.
    static Ints rowsOf(const person& p, const Categories& groups = peopleCategories()) {
        Ints rows;
        for (int row = 0; row < Category::count; ++row)
            if (groups[row].contains(p.id)) rows.push_back(row);
        return rows;
    }
    /// The first character of the world who passes a test, once the player has met them.
    static person& meet(const std::function<bool(const person&)>& test) {
        for (person& p : dns::persons) {
            if (!p.live || !test(p)) continue;
            p.mark(Flag::metPlayer);
            return p;
        }
        fail("nobody fits");
    }
};

TEST_F(PeopleCategories, AcquaintancesAreFiledByStation) {
    person& commoner = acquaintance();
    // Each filter shuts out the stations that would add a further row, so that the expected list
    // is exact.
    const person& soldier = meet([](const person& p) { return isgen(p) && !isro(p) && !isfori(p, false); });
    const person& nobleOfficial =
        meet([](const person& p) { return isro(p) && isworker(p, true, false) && !isgen(p); });
    const person& foreigner =
        meet([](const person& p) { return isfori(p, false) && !isworker(p, true, false) && !isro(p); });
    const person& heir = meet([](const person& p) {
        return p.job() == 0 && !isro(p) && !isro0(p) && !isfori(p, false) && dns::checkrich(p.id, 2);
    });
    EXPECT_THAT(rowsOf(commoner), ElementsAre(Category::commoners));
    EXPECT_THAT(rowsOf(heir), ElementsAre(Category::gentry));
    EXPECT_THAT(rowsOf(soldier), ElementsAre(Category::military));
    EXPECT_THAT(rowsOf(nobleOfficial), ElementsAre(Category::nobility, Category::officials));
    EXPECT_THAT(rowsOf(foreigner), ElementsAre(Category::foreigners));

    // The player's own office changes how others are filed: the commoner now stands among the
    // officials too, while the soldier keeps his single row.
    thePlayer().setJob(Office::regent);
    EXPECT_THAT(rowsOf(commoner), ElementsAre(Category::officials, Category::commoners));
    EXPECT_THAT(rowsOf(soldier), ElementsAre(Category::military));
    commoner.removeflag(Flag::metPlayer);
    EXPECT_THAT(rowsOf(commoner), IsEmpty());
}

TEST_F(PeopleCategories, TheHouseholdListsEachOnceWithoutThePlayerAndTheRulerHeadsHisHouse) {
    person &father = acquaintance(), &mother = acquaintance();
    const int sister = acquaintance().id, halfBrother = acquaintance().id;
    // The sister and the player are children of both parents. She must be listed once, he not at
    // all, and the half-brother comes after the father's children.
    father.cds = {Cast::player, sister};
    mother.cds = {halfBrother, sister, Cast::player};
    thePlayer().fa = father.id;
    thePlayer().mo = mother.id;
    const Categories groups = peopleCategories();
    EXPECT_THAT(groups[Category::household].items(),
                ElementsAre(father.id, mother.id, sister, halfBrother, dns::rejobp(Office::steward)));
    EXPECT_EQ(groups[Category::rulingHouse].items()[0], dns::kingid());
    EXPECT_EQ(groups[Category::rulingHouse].items()[1], dns::rejobp(Office::empressDowager));
}

TEST_F(PeopleCategories, ALetterIsOnlyAboutThoseAtHandWhoAreNoDearerThanThePlayer) {
    person &reader = acquaintance(), &equal = acquaintance(), &dearer = acquaintance(), &dead = acquaintance(),
           &gone = acquaintance();
    // The limit is the reader's loyalty to the player, 80: another at 80 may be written about, one
    // at 81 may not.
    reader.loyalty = {{Cast::player, 80}, {equal.id, 80}, {dearer.id, 81}};
    dead.live = false;
    gone.setLeave(true);
    const Categories subjects = letterSubjects(reader.id);
    EXPECT_THAT(rowsOf(equal, subjects), ElementsAre(Category::commoners));
    for (const person* p : {&reader, &dearer, &dead, &gone}) {
        EXPECT_THAT(rowsOf(*p, subjects), IsEmpty());
        EXPECT_THAT(rowsOf(*p), ElementsAre(Category::commoners));
    }
}

} // namespace
