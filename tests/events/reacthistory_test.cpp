/*
 * Checks who learns of a history record, who can conceal it and who can turn a plan, together with
 * the tables behind those answers. Small helpers build records as flat lists of cells. Full
 * records hold the type in the fourth cell, pending ones carry a state in front of that, and the
 * slot and adults-only tests pass lists that begin at the type itself. An id such as 103 marks
 * argument a3, and is a person only where a test adds one.
 */
#include "events/reacthistory.h"

#include <set>

#include "events/adults_only.h"
#include "events/participant_rows.h"
#include "offices/holders.h"
#include "support/world_fixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A history record that ends after argument a`last`. Argument ak is 100 + k, except where `set` says otherwise.
Ints numbered(int type, int last, std::initializer_list<std::pair<int, int>> set = {}) {
    // The four leading cells put a2 at index 4, so ak sits at index k + 2. For type 125 with
    // `last` 10 and {10, 1}, cell 12 holds 1 while a9 stays 109.
    Ints cells{1, 0, -1, type};
    for (int k = 2; k <= last; ++k) cells.push_back(100 + k);
    // An override must name an argument from 2 to `last`: a larger number would write past the
    // end, a smaller one would hit the header cells.
    for (const auto& [k, value] : set) cells[k + 2] = value;
    return cells;
}

// The order of the answer is kept, so the comparisons check who comes first as well as who is
// listed.
Ints listed(const Ints& record, bool busy = false) {
    const Participants list = reacthistory::rep(record, busy);
    return std::vector(list.begin(), list.end());
}

/// The pending record, in state 0, of a history record.
Ints planned(Ints record) {
    // The state goes in front and moves the other cells along by one, which puts the type at index
    // 4 and ak at k + 3.
    record.insert(record.begin(), Pending::open);
    return record;
}

Ints slots(IntSpan answer) { return Ints(answer); }

using WhoHears = WorldFixture;

// Nobody is added under the ids above 100, so these answers rest on the record alone: {105, 103}
// means a5 before a3. The two lists can differ either way: type 57 has an audience but nobody
// busy, and type 249 keeps only the ruler busy, who is not in its audience.
TEST_F(WhoHears, AudienceAndBusyList) {
    const struct {
        // Some rows depend on an argument's value. For type 1549, a8 = 2 selects a5, a8 = 1
        // selects a3, and a8 = 0 selects both, with person 1 in each list. Type 125 with a10 = 2
        // also wants a12, so a record that ends at a10 reaches nobody.
        Ints record, audience, busy;
    } cases[] = {
        {numbered(45, 5), {105, 103}, {105, 103}},
        {numbered(10045, 5), {105, 103}, {105, 103}},
        {numbered(20045, 5), {}, {}},
        {numbered(300, 5), {}, {}},
        {numbered(-1, 5), {}, {}},
        {{1, 0, -1}, {}, {}},
        {numbered(57, 5), {103, 105, Cast::ruler}, {}},
        {numbered(249, 3), {103, 102}, {Cast::ruler}},
        {numbered(3068, 5), {103, 105}, {}},
        // Each person once, and never a nobody.
        {numbered(1512, 5, {{3, 7}, {5, 7}}), {7, 1}, {7, 1}},
        {numbered(1512, 5, {{3, 0}, {5, -1}}), {1}, {1}},
        // Conditions; an argument that is left out need not be there.
        {numbered(125, 10, {{10, 1}}), {103, 108, 109}, {103, 108, 109}},
        {numbered(125, 12, {{10, 2}}), {103, 108, 109, 112}, {103, 108, 109, 112}},
        {numbered(125, 10, {{10, 2}}), {}, {}},
        {numbered(190, 8, {{4, -31}}), {103, 108, 105}, {103, 108, 105}},
        {numbered(1549, 8, {{8, 2}}), {1, 105}, {1, 105}},
        {numbered(1549, 8, {{8, 1}}), {1, 103}, {1, 103}},
        {numbered(1549, 8, {{8, 0}}), {103, 105, 1}, {103, 105, 1}},
        {numbered(1605, 13), {108, 113, 1}, {108, 113, 1}},
        {numbered(1605, 13, {{8, 1}, {13, -1}}), {1, Cast::attendant}, {1, Cast::attendant}},
        {numbered(1618, 7), {107, 105, 1}, {107, 105, 1}},
        {numbered(1618, 7, {{7, -1}}), {1, 105}, {1, 105}},
        {numbered(2232, 8, {{8, 1}}), {1}, {1, 103}},
        // Records that end early fall back on a shorter list.
        {numbered(1, 3), {1, 103}, {1, 103}},
        {numbered(105, 12), {103, 108}, {103, 108}},
        {numbered(3038, 3), {102}, {102}},
        {numbered(5139, 9), {103, 109}, {103, 109}},
        // Variants with effects reach those whom they affect.
        {numbered(1577, 5), {103, 1}, {103, 1}},
        {numbered(1652, 5), {103, 105, 1}, {103, 105, 1}},
        {numbered(5254, 6), {103, 105}, {103, 105}},
    };
    for (const auto& each : cases) {
        // The cases have no names, so a failure prints the record that caused it.
        SCOPED_TRACE(testing::PrintToString(each.record));
        EXPECT_EQ(listed(each.record), each.audience);
        EXPECT_EQ(listed(each.record, /*busy=*/true), each.busy);
    }
}

TEST_F(WhoHears, NoTypeHasTwoRows) {
    // One set serves all three tables, so a type that appears in two different tables fails just
    // like one repeated within a table.
    std::set<int> seen;
    for (const auto& rows : {participants::eventRows(), participants::variantRows(), participants::noticeRows()}) {
        for (const participants::Row& row : rows) {
            for (const int type : row.types) EXPECT_TRUE(seen.insert(type).second) << type;
        }
    }
}

TEST_F(WhoHears, AWarReportReachesAnArmyOfAnySize) {
    Ints officers{add({.job = Office::secondArmyCommander}).id};
    // With the commander this makes 21 officers. The captain added next stays out of the expected
    // list, so a report that reached captains would fail.
    for (int i = 0; i < 20; ++i) officers.push_back(add({.job = Office::secondArmyColonel}).id);
    add({.job = Office::secondArmyCaptain});
    Ints withRuler = officers;
    withRuler.push_back(Cast::ruler);
    EXPECT_EQ(listed(numbered(Event::armyMarches, 2, {{2, Office::secondArmyCommander}})), withRuler);

    // The king leads his own army and is listed once; the fallen are not listed.
    const int king = add({.job = Office::secondRealmKing}).id;
    // The last colonel falls, hence `officers.end() - 1` below: the ruler, the king and twenty
    // officers remain.
    who(officers.back()).live = false;
    Ints leaders{Cast::ruler, king};
    leaders.insert(leaders.end(), officers.begin(), officers.end() - 1);
    EXPECT_EQ(listed(numbered(Event::warDeclared, 3, {{2, -1}, {3, 1}})), leaders);
    EXPECT_THAT(listed(numbered(Event::warDeclared, 3, {{2, 5}, {3, 7}})), IsEmpty());
}

TEST_F(WhoHears, TheDowagerIsMournedByHerLivingMaids) {
    const Ints mourning = numbered(Event::rulerMournsDowager, 3);
    // Until the dowager exists the record reaches nobody, not even the ruler.
    EXPECT_THAT(listed(mourning), IsEmpty());
    person& dowager = add({.id = Cast::dowager});
    for (const int job : {Office::palaceMaid, Office::eunuch, Office::palaceMaid})
        dowager.employee.add(add({.job = job}).id);
    // The fixture numbers new people from 2000, so 2000 and 2002 are the maids and 2001 the
    // eunuch. Adding anyone before the loop would shift these ids.
    who(2000).live = false;
    EXPECT_THAT(listed(mourning), ElementsAre(Cast::ruler, 2002));
    EXPECT_THAT(listed(mourning, /*busy=*/true), IsEmpty());
}

TEST_F(WhoHears, EveryMaidMournsTheDowagerHoweverManyThereAre) {
    person& dowager = add({.id = Cast::dowager});
    Ints mourners{Cast::ruler};
    for (int maid = 0; maid < 14; ++maid) {
        mourners.push_back(add({.job = Office::palaceMaid}).id);
        dowager.employee.add(mourners.back());
    }
    EXPECT_EQ(listed(numbered(Event::rulerMournsDowager, 3)), mourners);
}

TEST_F(WhoHears, WhoCanConcealARecord) {
    for (const int type : {12, 1512, 5012, 11512}) EXPECT_EQ(reacthistory::re(numbered(type, 5)), 103);
    for (const int type : {13, 4922}) EXPECT_EQ(reacthistory::re(numbered(type, 5)), -1);
    // This record stops at a2, so there is no a3 to name.
    EXPECT_EQ(reacthistory::re(numbered(12, 2)), -1);
    EXPECT_EQ(reacthistory::re(numbered(Event::babiesSwapped, 6)), 105);
    // With a6 = 0 the answer is the special value -5 in place of a5, distinct from the -1 that
    // stands for nobody.
    EXPECT_EQ(reacthistory::re(numbered(Event::babiesSwapped, 6, {{6, 0}})), -5);
    EXPECT_EQ(reacthistory::re(numbered(Event::avengerStrikesClanHead, 6)), -1);

    // The answer depends on living people here: -1 while neither exists, then a5 while the two are
    // equally skilled, and a3 once 103 has more intrigue.
    const Ints tryst = numbered(Event::palaceTryst, 5);
    EXPECT_EQ(reacthistory::re(tryst), -1);
    add({.id = 103});
    add({.id = 105});
    EXPECT_EQ(reacthistory::re(tryst), 105);
    who(103).sete(Skill::intrigue, 1);
    EXPECT_EQ(reacthistory::re(tryst), 103);
}

TEST_F(WhoHears, TheAwakenedTurnAPlan) {
    const Ints suspicion = planned(numbered(withPlayer(Event::suspectsSwappedChild), 8));
    const Ints acknowledgement = planned(numbered(Event::trueFatherAcknowledges, 5));
    EXPECT_EQ(reacthistory::checktag22(Ints{0, 1, 0, -1}), -1);
    // The people named do not exist yet, so nobody can turn the plan and the answer is 0.
    EXPECT_EQ(reacthistory::checktag22(suspicion), 0);
    for (const int id : {103, 105, 108}) add({.id = id});
    who(108).mark(Tag::awakened);
    EXPECT_EQ(reacthistory::checktag22(suspicion), 6000);
    who(103).mark(Tag::awakened);
    // Both 103 and 108 are awakened now, and the answer for 103 goes first.
    EXPECT_EQ(reacthistory::checktag22(suspicion), 5000);

    who(105).mark(Tag::awakened);
    // Being awakened is not enough for this type: 105 must also bear ill will towards 103, and a
    // loyalty of -1 suffices.
    EXPECT_EQ(reacthistory::checktag22(acknowledgement), 0);
    who(105).loyalty.set(103, -1);
    EXPECT_EQ(reacthistory::checktag22(acknowledgement), 5000);
}

TEST(ArgumentSlots, EveryBandHasItsBaseTypesSlots) {
    // The same base type 110 with 0, 1500, 5000, 6000 and 11500 added.
    for (const int type : {110, 1610, 5110, 6110, 11610}) {
        EXPECT_THAT(slots(reacthistory::rejobs(type)), ElementsAre(2, 5, 7, 9));
        EXPECT_THAT(slots(reacthistory::recheck(Ints{type}, PlanKey::match)), ElementsAre(7));
        EXPECT_THAT(slots(reacthistory::recheck(Ints{type}, PlanKey::guests)), ElementsAre(2, 7));
        EXPECT_THAT(slots(reacthistory::recheck(Ints{type}, PlanKey::copied)), ElementsAre(2));
        EXPECT_THAT(slots(reacthistory::recheck(Ints{type}, PlanKey::partyLocator)), ElementsAre(3, 5));
        EXPECT_THAT(slots(reacthistory::recheck(Ints{type}, PlanKey::typedMatch)), IsEmpty());
    }
    EXPECT_THAT(slots(reacthistory::recheck(Ints{13057}, PlanKey::match)), IsEmpty());
    EXPECT_THAT(slots(reacthistory::recheck(Ints{4000}, PlanKey::match)), ElementsAre(2));
    EXPECT_THAT(slots(reacthistory::recheck(Ints{Event::hurtByGuest}, PlanKey::partyLocator)), ElementsAre(2));
    EXPECT_THAT(slots(reacthistory::recheck(Ints{Event::drawnTogetherAtParty}, PlanKey::typedCopied)),
                ElementsAre(5, 6, 7));
    EXPECT_THAT(slots(reacthistory::recheck({}, PlanKey::match)), IsEmpty());
}

using AdultsOnly = WorldFixture;

// The lists start at the type, so a3 is at index 2 and a5 at index 4. Each is made the minor in
// turn, since a check of one partner alone would pass half the cases.
TEST_F(AdultsOnly, EitherOfACoupleMustBeEighteen) {
    const int adult = add({.age = 18}).id, other = add({.age = 18}).id, minor = add({.age = 17}).id;
    for (const int type :
         {Event::loversMeet, withPlayer(Event::loversMeet), awakened(Event::loversMeet), atParty(Event::partyTryst)}) {
        EXPECT_FALSE(breaksAdultsOnly(Ints{type, 0, adult, 0, other}));
        EXPECT_TRUE(breaksAdultsOnly(Ints{type, 0, minor, 0, other}));
        EXPECT_TRUE(breaksAdultsOnly(Ints{type, 0, adult, 0, minor}));
    }
    EXPECT_FALSE(breaksAdultsOnly(Ints{Event::youthsCompete, 0, minor, 0, adult}));
    // A partner of -1 is nobody and does not count as a minor.
    EXPECT_FALSE(breaksAdultsOnly(Ints{Event::consortsAffairExposed, 0, adult, 0, -1}));
    EXPECT_TRUE(breaksAdultsOnly(Ints{Event::weddingNight, minor}));
}

TEST_F(AdultsOnly, ThePlayerAndTheRulerCountOnlyAsOneOfTheCouple) {
    const int adult = add().id, other = add().id;
    // Neither list names the player or the ruler as a partner; the type alone implies them, so
    // their ages must be looked up.
    const Ints proposal{Event::playerAnswersProposal, 0, adult, 0}, declaration{Event::rulerDeclaresLove};
    EXPECT_FALSE(breaksAdultsOnly(declaration));
    who(Cast::ruler).setAge(17);
    EXPECT_TRUE(breaksAdultsOnly(declaration));
    EXPECT_FALSE(breaksAdultsOnly(proposal));
    thePlayer().setAge(17);
    EXPECT_TRUE(breaksAdultsOnly(proposal));
    // Ruler and player are both 17 by now, yet the match passes: the ruler appears in a3, while
    // the couple are the adults in a6 and a7.
    EXPECT_FALSE(
        breaksAdultsOnly(Ints{withPlayer(Event::matchArranged), 0, Cast::ruler, 0, Cast::informant, adult, other}));
}

} // namespace
