/*
 * Plays single phases of the tick, the whole tick through root::addtime, and the prompts that
 * root::showyn opens, in a small invented world. A test adds persons, sets the dates, loyalties or
 * flags that a phase looks at, calls it, and reads the persons again or the arguments of the
 * recorded events. Data passes through the shared state in dns and root, so the setup has to be
 * complete before the call.
 */
#include "flow/tick.h"

#include "characters/love.h"
#include "characters/loyalty.h"
#include "flow/ending.h"
#include "flow/phases.h"
#include "flow/prompts.h"
#include "state/plans.h"
#include "state/purse.h"
#include "state/screens.h"
#include "support/world_fixture.h"

using testing::ElementsAre;

namespace {

class Tick : public WorldFixture {
protected:
    Tick() { neverByChance(); }

    // waitm is set after wed, so the slot given here stands whatever wed writes. The groom is
    // reached through the bride's par(). He is held by reference while she is added, which relies
    // on add leaving earlier persons in place.
    static person& couple(int slotOfWedding) {
        person &groom = add(), &bride = add({.sex = Sex::female});
        wed(groom, bride);
        groom.waitm = bride.waitm = slotOfWedding;
        return bride;
    }
};

} // namespace

TEST_F(Tick, TheHouseholdPaysWhomItCan) {
    const int paid = add({.job = Office::favourite}).id, unpaid = add({.job = Office::favourite}).id;
    root::setMoney(35);
    phase::householdMoney();
    // The 35 and the 100 that comes in make 135; once 75 and 50 are spent, 10 is left, too little
    // for either sum again, so the second favourite goes unpaid.
    EXPECT_EQ(root::money(), 35 + 100 - 75 - 50);
    EXPECT_THAT(argumentsOf(Event::wagesUnpaid), ElementsAre(Office::favourite, unpaid));
    EXPECT_EQ(who(paid).getloyalty(Cast::player), 0);
}

TEST_F(Tick, ARefusalFadesOverThreeNewYears) {
    person& p = add();
    p.addflag(Flag::refusedThisYear);
    // The mark moves on by one flag at a call. The third call drops it, so at the end none of the
    // three flags may be left.
    for (const Flag flag : {Flag::refusedLastYear, Flag::refusedTwoYearsAgo}) {
        phase::dailyMarks();
        EXPECT_TRUE(p.has(flag));
    }
    phase::dailyMarks();
    EXPECT_FALSE(p.has(Flag::refusedThisYear) || p.has(Flag::refusedLastYear) || p.has(Flag::refusedTwoYearsAgo));
}

TEST_F(Tick, BirthdaysChangeOccupations) {
    const int doctor = add({.age = 60, .job = Office::doctor}).id;
    const struct {
        PersonSketch sketch;
        int jobAfter;
    } cases[] = {
        {{.age = 16, .sex = Sex::female, .job = Office::singingPupil}, Office::singingPupil},
        {{.age = 17, .sex = Sex::female, .job = Office::singingPupil}, Office::singer},
        {{.age = 25, .job = Office::thirdGradeStudent, .fa = doctor}, Office::doctor},
        {{.age = 44, .job = Office::palaceGuard}, Office::none},
        {{.age = 15, .sex = Sex::female, .job = Office::outcast}, Office::none},
    };
    setDate(1, 2, 2);
    for (const auto& c : cases) {
        person& p = add(c.sketch);
        p.birthm = p.birthd = 2;
        phase::birthdaysAndUpkeep();
        EXPECT_EQ(p.job(), c.jobAfter) << "at " << p.age();
        // The phase runs again for the next row on the same date, so this person's birthday is
        // moved off it.
        p.birthd = 3;
    }
}

TEST_F(Tick, AnIllicitPregnancyEndsInAWeddingOrAScandal) {
    person &betrothed = couple(5000), &single = add({.sex = Sex::female});
    // With a partner, recorded in par0 too, this mother gets a hasty wedding; the single one has
    // neither and causes the scandal.
    betrothed.par0 = betrothed.par();
    for (person* mother : {&betrothed, &single}) {
        mother->pregnum = dns::time() + 810;
        mother->addflag(Flag::illicitPregnancy);
    }
    phase::pregnancies();
    EXPECT_EQ(argumentsOf(Event::hastyWedding)[1], betrothed.id);
    EXPECT_EQ(betrothed.waitm, 0);
    EXPECT_EQ(argumentsOf(Event::pregnancyScandal)[1], single.id);
}

TEST_F(Tick, WeddingsGiveWayToMourningAndToOtherParties) {
    setDate(1, 1, 1, DayPart::evening);
    const int day = dns::time() + 30;
    person &mourner = couple(day), &host = couple(day);
    mourner.mourning = 500;
    dns::preparties.set(0, {day, 0, PartyKind::poetry, host.id});
    phase::weddings();
    // Mourning stands at 500, so the wedding moves to 500 + 30. The bride mourns but the groom is
    // read: the new slot must reach both.
    EXPECT_EQ(who(mourner.par()).waitm, 530);
    EXPECT_EQ(host.waitm, day + 3);
}

TEST_F(Tick, TheMightiestWillingElderHostsAFirstBirthday) {
    setDate(1, 3, 1, DayPart::noon);
    const int grandfather = add({.age = 60, .job = Office::premier}).id;
    const int father = add({.job = Office::warMinister, .fa = grandfather}).id;
    person& child = add({.age = 0, .fa = father});
    child.birthm = 3;
    child.birthd = 11;
    // A loyalty of -1 is enough to make the premier unwilling, so the father hosts instead.
    setloyalty0(who(grandfather), child.id, -1);
    phase::birthdayParties();
    ASSERT_EQ(dns::preparties.size(), 1);
    // From the 1st to the 11th is ten days, or 30 slots at three to the day.
    EXPECT_THAT(dns::preparties.begin()->second,
                ElementsAre(dns::time() + 30, 0, PartyKind::firstBirthday, father, child.id));
}

TEST_F(Tick, AFailureThatEscapesDoesNotStopTime) {
    struct BrokenScreens : Screens {
        void refreshactbt() override { fail("no such button"); }
    } broken;
    // The broken screens are a local object, so the sound pointer has to be back in root0 before
    // the test ends.
    Screens* const sound = std::exchange(dns::root0, &broken);
    root::addtime();
    dns::root0 = sound;
    root::addtime();
    EXPECT_EQ(dns::time(), 3);
    EXPECT_EQ(swallowedFailures().count("tick"), 1U);
}

TEST_F(Tick, APromptStopsTimeAndItsAnswerBetroths) {
    person &suitor = add(), &boy = add({.age = 17});
    root::setOnpause(false);
    dns::ints.set("suitor", boy.id);
    root::showyn(Prompt::proposal, {"?"});
    EXPECT_FALSE(root::openPrompt || root::onpause());

    // The prompt takes its suitor from this entry, so it is set before showyn. With the boy of 17
    // no prompt opened and time ran on.
    dns::ints.set("suitor", suitor.id);
    root::showyn(Prompt::proposal, {"?"});
    EXPECT_TRUE(root::onpause());
    root::answerPrompt(true);
    EXPECT_FALSE(root::openPrompt || root::onpause());
    EXPECT_EQ(thePlayer().par(), suitor.id);
    EXPECT_GT(suitor.waitm, 0);
}

TEST_F(Tick, ThePrincesCoupFreesBothAndEndsTheLife) {
    person &king = add({.age = 60, .job = Office::firstRealmKing}), &prince = add({.id = Cast::hostagePrince});
    person &wife = add({.sex = Sex::female}), &husband = add();
    wed(prince, wife);
    wed(thePlayer(), husband);
    root::showyn(Prompt::princeCoup, {"?"});
    root::answerPrompt(true);
    EXPECT_EQ(root::ending, Ending::withThePrince);
    // The answer to a proposal lifts the pause; an answer that ends the life leaves it on.
    EXPECT_TRUE(root::onpause());
    EXPECT_FALSE(king.live);
    EXPECT_TRUE(prince.par() == Cast::player && wife.par() == -1 && husband.par() == -1);
    EXPECT_EQ(thePlayer().pos, Place::firstRealm);
}

TEST_F(Tick, TheVictoryEpilogueNamesEverySubjectOnce) {
    person &friendly = add({.sex = Sex::female}), &torn = add(), &stranger = add();
    setloyalty0(friendly, Cast::player, 80);
    setloyalty0(torn, Cast::player, -50);
    setlove(torn, Cast::player, 90);
    root::gameover(Ending::victory);
    EXPECT_THAT(argumentsOf(Event::victoryLoyalWoman), ElementsAre(friendly.id));
    EXPECT_THAT(argumentsOf(Event::victoryHostileAdmirer), ElementsAre(torn.id));
    EXPECT_THAT(argumentsOf(Event::victorySubject), ElementsAre(stranger.id));
    // The epilogue changes the person too: his loyalty goes from -50 to 1 and his history gains
    // one entry.
    EXPECT_EQ(torn.getloyalty(Cast::player), 1);
    EXPECT_EQ(torn.history.count(), 1);
}

TEST_F(Tick, TheLastSlotOnlyEndsTheLife) {
    dns::setTime(root::endOfLife - 1);
    root::addtime();
    EXPECT_EQ(root::ending, Ending::timeLimit);
    // The slot that reaches the limit must not write the events of an ordinary tick.
    EXPECT_EQ(dns::allhistory.Count(), 0);
}
