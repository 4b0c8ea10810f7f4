/*
 * Checks how offices, married and inherited ranks, kinship and loyalty settle a person's standing:
 * the code they are styled by, their influence, whether they may move and who inherits. People are
 * added to the fixture's world, then wed, given posts or supporters, or marked dead, and the
 * outcome is compared with exact codes and numbers. Steps inside a test build on the same records,
 * so their order matters. Influence is checked from two sides, as a formula and as a total that
 * must follow each change in a supporter.
 */
#include "characters/influence.h"
#include "characters/loyalty.h"
#include "characters/office_changes.h"
#include "characters/status.h"
#include "characters/titles.h"
#include "offices/holders.h"
#include "support/world_fixture.h"

using testing::Contains;
using testing::Not;

namespace {

class Standing : public WorldFixture {};

// Highest does not mean the larger number: a job of 24 beats a pjob of 174, and an hjob of 5020
// beats a pjob of 5200. With withoutm set, mjob is passed over, so 22, 5014 and 5301 give 5014,
// and a job of 5004 counts as 0.
TEST_F(Standing, TheHighestOfTheFourCodesCounts) {
    const struct {
        int job, pjob, mjob, hjob;
        bool withoutm;
        int top;
    } cases[] = {
        {0, 0, 0, 0, false, 0},          {300, 0, 0, 0, false, 300},       {5004, 0, 0, 0, true, 0},
        {5004, 0, 0, 0, false, 5004},    {24, 174, 0, 0, false, 24},       {22, 5014, 5301, 0, false, 5301},
        {22, 5014, 5301, 0, true, 5014}, {12, 5200, 0, 5020, false, 5020}, {4001, 0, 0, 0, false, 0},
    };
    for (const auto& row : cases) {
        person p;
        p.setJob(row.job);
        p.pjob = row.pjob, p.mjob = row.mjob, p.hjob = row.hjob;
        EXPECT_EQ(tjob(p, row.withoutm), row.top) << row.job;
        EXPECT_NE(p.job(), 4001) << "an office without a row is cleared";
    }
}

// Her rank ends her foreignness only when withpos lets it count, while marriage to the ruler ends
// it even without. getfori still names her nation afterwards, so where she comes from and whether
// she is foreign are separate answers.
TEST_F(Standing, ForeignKinStopBeingForeignAtCourt) {
    person& princess = add({.sex = Sex::female});
    princess.pjob = Office::secondRealmNoble;
    EXPECT_TRUE(isfori(princess, /*withpos=*/false));
    EXPECT_FALSE(isfori(princess, /*withpos=*/true));
    wed(princess, who(Cast::ruler));
    EXPECT_FALSE(isfori(princess, /*withpos=*/false));
    EXPECT_EQ(getfori(princess), Nation::secondRealm);
}

TEST_F(Standing, OnlyCertainOfficesLetTheirHoldersMove) {
    for (const int job : {-3, 0, 4, 9, 3005, 3101, 3207, 3302, 3400, 4003, 5011, 5015, 5030, 5404})
        EXPECT_TRUE(canmove0(job, true)) << job;
    for (const int job : {1, 5, 12, 3006, 3100, 3203, 3206, 4002, 5010, 5016})
        EXPECT_FALSE(canmove0(job, false)) << job;
    // For these offices the second argument decides. The test holds only that the two answers
    // differ, not which of them allows the move.
    for (const int job : {3200, 3205, 3303}) EXPECT_NE(canmove0(job, true), canmove0(job, false)) << job;
}

// The codes are 10000 + 10 * the relative's office + a digit for the tie: 10130 is the spouse of a
// 13, 10244 the child of a 24 and 10372 the parent of a 37. Of her two children, the one with 37
// is chosen over the one with 12.
TEST_F(Standing, TheUntitledAreStyledBySpouseThenParentThenChild) {
    person& father = add({.age = 70, .job = 24});
    person& woman = add({.age = 45, .sex = Sex::female, .fa = father.id});
    person& husband = add({.job = 13});
    add({.job = 12, .mo = woman.id});
    add({.job = 37, .mo = woman.id});
    wed(woman, husband);
    EXPECT_EQ(rejobint(woman), 10130);
    // A waitm of 100 takes the husband out of the reckoning although the two are still wed, so her
    // father's office is next in line.
    woman.waitm = 100;
    EXPECT_EQ(rejobint(woman), 10244);
    father.live = false;
    EXPECT_EQ(rejobint(woman), 10372);
    father.pjob = Office::clansman;
    EXPECT_EQ(rejobint(woman), 10244) << "royal kin style their children from the grave";
}

TEST_F(Standing, InfluenceIsOfficesAndSupportScaledByPrestige) {
    person& man = add({.job = 12});
    person& supporter = add();
    man.pjob = Office::clansman;
    resetjobeff(man);
    EXPECT_EQ(man._jobeff, 701);
    // 2.804 is 701 / 250, the weight he would lend to someone he supports.
    EXPECT_DOUBLE_EQ(man._jobeff1, 2.804);
    supporter._jobeff1 = 0.5;
    setloyalty0(supporter, man.id, 30);
    // A loyalty of 30 adds nothing: 350 is 701 / 2 cut to a whole number, halved by the prestige
    // he starts with.
    EXPECT_EQ(reseteff(man), 350);
    setloyalty0(supporter, man.id, 50);
    // At 50 the supporter counts: (701 + 0.5 * 50) / 2 = 363. Prestige 100 then lifts the halving
    // and gives 726.
    EXPECT_EQ(reseteff(man), 363);
    man.setPre(100);
    EXPECT_EQ(reseteff(man), 726);
    man.setSex(Sex::female);
    // Only the support shrinks for a woman, from 25 to about 16; her own 701 stays whole, as the
    // last check shows.
    EXPECT_EQ(reseteff(man), 717);
    man.reloyalty.at(supporter.id) = 100;
    EXPECT_EQ(reseteff(man), 734) << "a value written in place is seen too";
    supporter.live = false;
    EXPECT_EQ(reseteff(man), 701);
}

TEST_F(Standing, RememberedSupportersFollowEveryKindOfChange) {
    person &man = add(), &other = add(), &supporter = add();
    const int id = man.id;
    supporter._jobeff1 = 2;
    // A weight of 2 and the halving by prestige cancel out, so support() equals the loyalty
    // itself. The record is looked up by id on every call because create(id) later puts a new one
    // in its place.
    const auto support = [id] { return reseteff(who(id)) - who(id)._jobeff / 2; };
    setloyalty(supporter, id, 40);
    setloyalty(supporter, other.id, 60);
    EXPECT_EQ(support(), 40);
    setloyalty0(supporter, id, 0);
    EXPECT_EQ(support(), 0) << "removed";
    man.reloyalty = other.reloyalty;
    EXPECT_EQ(support(), 60) << "replaced by another's";
    for (auto& entry : man.reloyalty) entry.second = 70;
    EXPECT_EQ(support(), 70) << "written on a walk";
    // The map that was moved from must count as empty at once, with no supporter remembered from
    // before.
    const IntMap taken = std::move(man.reloyalty);
    EXPECT_EQ(support(), 0) << "moved away";
    man.reloyalty = taken;
    EXPECT_EQ(support(), 70);
    man.reloyalty.clear();
    EXPECT_EQ(support(), 0) << "cleared";
    setloyalty(supporter, id, 40);
    EXPECT_EQ(support(), 40);
    dns::persons.create(id);
    setloyalty(supporter, id, 90);
    EXPECT_EQ(support(), 90) << "a new record under the same id";
}

TEST_F(Standing, EveryonesInfluenceFollowsTheWeightOfTheirSupporters) {
    person &man = add({.job = 12}), &supporter = add({.job = 24}), &newcomer = add({.job = 13});
    setloyalty(supporter, man.id, 60);
    const auto reckoned = [&] {
        dns::cliveperson();
        // Read before reseteff runs, so that the total left by cliveperson is what gets compared.
        const int kept = man.eff;
        EXPECT_EQ(kept, reseteff(man)) << "the same as worked out afresh";
        return kept;
    };
    int last = reckoned();
    // Each change must move the total away from the last one, which shows that a stale figure was
    // not simply kept.
    const auto changes = [&](const char* what) {
        const int now = reckoned();
        EXPECT_NE(now, last) << what;
        last = now;
    };
    EXPECT_EQ(reckoned(), last) << "nothing changed";
    supporter.setPre(80);
    changes("the supporter's prestige");
    supporter.setJob(13);
    changes("the supporter's office");
    setloyalty(newcomer, man.id, 50);
    changes("a new supporter");
    newcomer.pjob = Office::clansman;
    changes("the new supporter's rank");
    supporter.live = false;
    changes("the supporter's death");
}

TEST_F(Standing, MightFollowsTheMaleLine) {
    person& father = add({.age = 60});
    person& sister = add({.sex = Sex::female, .fa = father.id});
    person& brother = add({.fa = father.id});
    person& nephew = add({.mo = sister.id});
    dns::powerp = {nephew.id, brother.id};
    // The nephew stands first in powerp but descends through his mother, so the brother at index 1
    // is the family's man.
    EXPECT_EQ(getpowerpfami(sister), brother.id);
    EXPECT_EQ(getpowerpfamiindex(sister), 1);

    who(Cast::ruler).eff = 100, nephew.eff = 100, brother.eff = 200;
    EXPECT_FALSE(isbahufami(father)) << "the mightiest does not outweigh the ruler";
    // Raising the nephew alone turns the answer: the brother's 200 already exceeded the ruler's
    // 100, but the first in powerp did not.
    nephew.eff = 300;
    EXPECT_TRUE(isbahufami(father));
    EXPECT_TRUE(bahu(brother));
    setloyalty0(brother, Cast::ruler, 70);
    EXPECT_FALSE(bahu(brother));
}

TEST_F(Standing, DemotionLeavesTheRankOfTheOffice) {
    // The first element spells out std::pair so that the bare braces after it can be read as pairs
    // too.
    for (const auto& [job, left] : {std::pair(24, 4003), {140, 4034}, {3200, 0}, {3100, 3101}, {9, 0}}) {
        person& p = add({.job = job, .pos = 3});
        changejob(p, JobChange::demote, -1);
        EXPECT_EQ(p.job(), left);
        EXPECT_EQ(p.pos, Place::capital);
        // What is left of 3200 goes to pjob as 3207 while job falls to 0; the other offices leave
        // their remnant, if any, in job.
        EXPECT_EQ(p.pjob, job == 3200 ? 3207 : 0);
    }
}

TEST_F(Standing, ANewPostMovesItsHolderAndDisplacesOneTooMany) {
    person& holder = add({.job = 500, .pos = 3});
    person& newcomer = add();
    person& wife = add({.sex = Sex::female, .job = Office::palaceMaid});
    wed(newcomer, wife);
    setloyalty0(newcomer, wife.id, 31);
    changejob(newcomer, 500, -1);
    EXPECT_EQ(newcomer.pos, 3);
    EXPECT_EQ(holder.job(), 0);
    EXPECT_TRUE(dns::jobp(500).contains(newcomer.id));
    EXPECT_THAT(argumentsOf(Event::movesAwayFromPartner), testing::ElementsAre(3, wife.id, 500, newcomer.id));

    // The holder, now without a post, is used again: while this war runs, the general's post
    // places him at the front, not in the capital.
    dns::flags.set(StoryMark::northernWarRunning, true);
    changejob(holder, Office::firstArmyGeneral, -1);
    EXPECT_EQ(holder.pos, Place::firstFront);
}

TEST_F(Standing, TitlesPassThroughMarriageAndBirth) {
    person& prince = add({.age = 50});
    person& wife = add({.sex = Sex::female});
    prince.pjob = Office::housePrince;
    wed(prince, wife);
    EXPECT_TRUE(setmjob(wife));
    EXPECT_EQ(wife.mjob, Office::housePrinceSpouse);
    prince.live = false;
    // The title is worked out from the husband's state at the time of the call, so it is asked for
    // again after his death.
    setmjob(wife);
    EXPECT_EQ(wife.mjob, Office::housePrinceWidow);

    person& child = add({.fa = prince.id});
    // A child whose namel differs from the player's gets no rank, though the father is a prince;
    // his being dead does not matter once they match.
    child.namel = thePlayer().namel + 1;
    setchildpjob(child);
    EXPECT_EQ(child.pjob, 0);
    child.namel = thePlayer().namel;
    setchildpjob(child);
    EXPECT_EQ(child.pjob, Office::clansman);
}

TEST_F(Standing, ABoysSchoolFollowsHisFamily) {
    person& mother = add({.sex = Sex::female});
    person& father = add({.job = 22});
    person& boy = add({.age = 12, .fa = father.id, .mo = mother.id});
    setstudent(boy);
    EXPECT_THAT(recordedTypes(), Not(Contains(Event::enrolledAsStudent)));
    mother.hjob = Office::commanderyLady;
    // The school follows the mother's own title here, while the father still holds 22.
    EXPECT_EQ(schoolOf(boy), 2);
    father.setJob(12);
    setstudent(boy);
    EXPECT_EQ(boy.job(), Office::firstGradeStudent);
}

TEST_F(Standing, OnlyTheEldestLineInherits) {
    person& root = add({.age = 80});
    person& eldest = add({.age = 55, .fa = root.id});
    add({.age = 50, .fa = root.id});
    eldest.live = false;
    // The living younger son is not taken in his dead brother's place; the line stays empty until
    // the eldest has a child.
    EXPECT_EQ(findking1(root.id), -1);
    const int grandson = add({.fa = eldest.id}).id;
    EXPECT_EQ(findking1(root.id), grandson);
}

} // namespace
