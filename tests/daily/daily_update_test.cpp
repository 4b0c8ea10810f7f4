// The frame of the daily update, and the checks of station and identity.
#include "daily/daily_update.h"

#include "daily_checks_fixture.h"

using namespace daily;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Some tests run a whole turn through addday(), others a single check through firstEvent(). Whole
// turns depend on the date and the schedule.
class DailyUpdate : public DailyChecks {
protected:
    /// Puts the fifth of every month on the character's schedule.
    static person& scheduled(person& p) {
        // Has to come first, because the next line writes into the schedule through its pointer.
        // Only the first entry is then replaced; the others stay as drawn.
        p.drawSchedule();
        p.schedule->days[0].first = 5;
        return p;
    }
};

// Each of the first two calls misses one condition: the fourth is the right part of the wrong day,
// the fifth at noon the wrong part of the right day. ElementsAre then demands exactly one record
// from all three calls.
TEST_F(DailyUpdate, AnUneventfulDayIsNotedOnlyOnTheEveningOfAScheduledDay) {
    person& p = scheduled(add());
    neverByChance();
    setDate(1, 3, 4, DayPart::evening);
    addday(p);
    setDate(1, 3, 5, DayPart::noon);
    addday(p);
    EXPECT_THAT(recordedTypes(), IsEmpty());
    setDate(1, 3, 5, DayPart::evening);
    addday(p);
    EXPECT_THAT(recordedTypes(), ElementsAre(Event::idleDay));
}

// The first draw decides whether there is a turn at all. In the morning 0.59 passes without one
// and 0.61 brings one; at noon the line lies between 0.39 and 0.41.
TEST_F(DailyUpdate, MorningsAndMiddaysMayPassWithoutATurn) {
    person& steward = scheduled(add({.job = Office::steward}));
    struct Case {
        int part;
        float roll;
        bool takesTurn;
    };
    for (const Case c : {Case{DayPart::morning, 0.59F, false}, Case{DayPart::morning, 0.61F, true},
                         Case{DayPart::noon, 0.39F, false}, Case{DayPart::noon, 0.41F, true}}) {
        setDate(1, 3, 5, c.part);
        // The steward and the records carry over from case to case, so only growth since this
        // point counts.
        const int before = recordedTypes().count();
        // After the roll every draw is 0.999, which keeps chance events from muddling the result.
        scriptDraws({c.roll}, 0.999F);
        addday(steward);
        EXPECT_EQ(recordedTypes().count() > before, c.takesTurn) << c.part << ' ' << c.roll;
    }
}

// The steward has a station whose turn would otherwise yield an event, as the test before shows.
// Finding recovery as the only record proves that nothing ran after it.
TEST_F(DailyUpdate, TheFirstCheckThatComesTrueEndsTheTurn) {
    person& steward = scheduled(add({.job = Office::steward}));
    steward.mark(Tag::sick);
    setDate(1, 3, 5, DayPart::evening);
    // The first draw spares him from death and the second, 0.0, brings recovery. An evening spends
    // no draw on whether there is a turn, so the script starts with the illness.
    scriptDraws({0.999F, 0.0F}, 0.999F);
    addday(steward);
    EXPECT_THAT(recordedTypes(), ElementsAre(Event::recoversFromIllness));
}

// The commoner is the control: equally ill for 12 months and under the same chances, they do die.
// The dowager may have some other event, only not this one.
TEST_F(DailyUpdate, TheStoryCastDoesNotDieOfChanceIllness) {
    person& dowager = add({.id = Cast::dowager, .sex = Sex::female});
    person& commoner = add();
    for (person* p : {&dowager, &commoner}) {
        p->mark(Tag::sick);
        p->illmonth = 12;
    }
    alwaysByChance();
    EXPECT_NE(firstEvent(illnessRunsItsCourse, dowager), Event::diesOfIllness);
    EXPECT_EQ(firstEvent(illnessRunsItsCourse, commoner), Event::diesOfIllness);
}

TEST_F(DailyUpdate, AnEscapeAlwaysLeadsToARealPlace) {
    // Places go up by one and wrap from 9 to 0, and from either realm the road leads to 0. Only
    // the first element names std::pair: the list's type is taken from it, and the bare braces
    // after it are converted.
    for (const auto& [from, to] : {std::pair{0, 1}, {8, 9}, {9, 0}, {Place::firstRealm, 0}, {Place::secondRealm, 0}}) {
        person& convict = add({.job = Office::convict, .pos = from});
        alwaysByChance();
        ASSERT_EQ(firstEvent(convictsDay, convict), Event::wandersOn);
        EXPECT_EQ(argumentsOf(Event::wandersOn)[2], to);
    }
}

// The first draw, 0.0, lets the journey happen and the second picks one of ten places. 0.35 gives
// 3, where the traveller already is, so nothing happens; 0.75 gives 7.
TEST_F(DailyUpdate, AJourneyLeadsToTheDrawnPlace) {
    person& traveller = add({.pos = 3});
    scriptDraws({0.0F, 0.35F});
    EXPECT_EQ(firstEvent(mayMoveHouse, traveller), -1);
    scriptDraws({0.0F, 0.75F});
    ASSERT_EQ(firstEvent(mayMoveHouse, traveller), Event::setsOutOnJourney);
    EXPECT_EQ(argumentsOf(Event::setsOutOnJourney)[2], 7);
}

// The sister is tied to the fallen only through their mother, so she is reached as kin of kin.
TEST_F(DailyUpdate, AFallFromRankReachesEachRelativeOnceOnTheSecondTurn) {
    person& mother = add({.age = 60, .sex = Sex::female});
    person& fallen = add({.mo = mother.id});
    person& sister = add({.sex = Sex::female, .mo = mother.id});
    person& son = add({.age = 8, .fa = fallen.id});
    fallen.setJob(Office::convict);
    fallen.pjob = Office::convict;
    neverByChance();

    // The first turn only takes note of the fall, the second tells the family, and the third has
    // nothing left to do. The order of these three calls is the point of the test.
    EXPECT_EQ(firstEvent(disgraceReachesFamily, fallen), -1);
    EXPECT_EQ(firstEvent(disgraceReachesFamily, fallen), Event::shamedByKinsFall);
    EXPECT_EQ(firstEvent(disgraceReachesFamily, fallen), -1);
    // One record each for mother, sister and son. firstEvent() returns only the first of them, so
    // the total has to be counted separately.
    EXPECT_EQ(recordedTypes().count(), 3);
    // A child loses twice as much as a mother or sister, 20 against 10.
    EXPECT_NEAR(son.pre(), -20, 0.02);
    EXPECT_NEAR(mother.pre(), -10, 0.02);
    EXPECT_NEAR(sister.pre(), -10, 0.02);
}

TEST_F(DailyUpdate, AMotherHearsOfHerSonsFall) {
    person& mother = add({.age = 60, .sex = Sex::female});
    person& fallen = add({.mo = mother.id});
    fallen.pjob = Office::convict;
    // Sets by hand what the first turn would have noted, so the news goes out at the first call.
    fallen.mark(Flag::disgraceDue);
    ASSERT_EQ(firstEvent(disgraceReachesFamily, fallen), Event::shamedByKinsFall);
    // The code says what the fallen is to the one who hears of it, not the other way round.
    EXPECT_EQ(argumentsOf(Event::shamedByKinsFall)[0], Relation::son);
}

TEST_F(DailyUpdate, NoOneUnderAgeBecomesAnEntertainer) {
    // Both ages join the house with the same event; only the office in argument 1 differs, pupil
    // at 17 and musician at 18.
    for (const auto& [age, office] : {std::pair{17, Office::musicPupil}, {18, Office::musician}}) {
        person& bondservant = add({.age = age, .job = Office::bondservant});
        alwaysByChance();
        ASSERT_EQ(firstEvent(mayJoinMusicHouse, bondservant), Event::outcastJoinsMusicHouse);
        EXPECT_EQ(argumentsOf(Event::outcastJoinsMusicHouse)[1], office);
    }
}

// Child and friend are equally dear to the seller, 60 each, so age is what rules the child out.
TEST_F(DailyUpdate, AnEstateIsSoldToAGrownUpOnly) {
    person& seller = add({.age = 40, .job = Office::warMinister});
    person& friendOfTheHouse = add({.age = 30, .job = Office::ritesMinister});
    person& child = add({.age = 2, .fa = friendOfTheHouse.id});
    feel(seller, child, 60);
    feel(seller, friendOfTheHouse, 60);
    alwaysByChance();
    ASSERT_EQ(firstEvent(maySellEstate, seller), Event::sellsEstate);
    // The buyer is the last argument, hence back() instead of an index.
    EXPECT_EQ(argumentsOf(Event::sellsEstate).back(), friendOfTheHouse.id);
}

TEST_F(DailyUpdate, APalaceMaidUnderAgeMeetsNoGuard) {
    // One palace man serves both cases, so the missing event at 17 is not for want of someone to
    // admire her.
    add({.job = Office::palaceDoctor});
    for (const auto& [age, event] : {std::pair{17, -1}, {18, Event::palaceManAdmires}}) {
        person& maid = add({.age = age, .sex = Sex::female, .job = Office::palaceMaid});
        alwaysByChance();
        EXPECT_EQ(firstEvent(palaceMaidsDay, maid), event);
        // Takes this maid out of the palace so that the next case starts with its own maid only.
        maid.setJob(Office::none);
    }
}

// The test adds no one else at place 4, so a search for a defender that forgot to leave out the
// busker would find the busker.
TEST_F(DailyUpdate, ABuskerIsNeverTheirOwnDefender) {
    person& busker = add({.age = 20, .pos = 4});
    busker.sete(Skill::riding, 30);
    alwaysByChance();
    EXPECT_EQ(firstEvent(mayBusk, busker), Event::busksInStreet);
}

// Great skill at chess, 500, brings no gift even with every chance coming off. Changing the
// mentor's hobby to painting is enough to get one.
TEST_F(DailyUpdate, AMentorGetsAGiftOnlyForAHobbyThatHasOne) {
    person& mentor = add({.age = 50});
    person& pupil = add();
    pupil.ma = mentor.id;
    feel(pupil, mentor, 10);
    mentor.sete(Skill::chess, 500);
    alwaysByChance();
    EXPECT_EQ(firstEvent(mayGiveMentorGift, pupil), -1);
    mentor.hobby1 = Skill::painting;
    ASSERT_EQ(firstEvent(mayGiveMentorGift, pupil), Event::giftForMentor);
    // Gifts are numbered in threes by hobby, and this is the third of the three for painting.
    EXPECT_EQ(argumentsOf(Event::giftForMentor)[2], 3 * Skill::painting + 2);
}

// The companion takes the rescuer's place in argument 1, while argument 4 must still name the
// woman who was saved.
TEST_F(DailyUpdate, AFriendMistakenForTheRescuerIsRecordedWithTheRescued) {
    person& rescuer = add();
    person& companion = add();
    person& rescued = add({.sex = Sex::female});
    rescuer.didsave = {rescued.id};
    rescued.mark(Flag::rescuerUnknown);
    feel(rescuer, companion, 10);
    alwaysByChance();
    ASSERT_EQ(firstEvent(oldRescueMayComeUp, rescuer), Event::mistakenForRescuer);
    const Ints arguments = argumentsOf(Event::mistakenForRescuer);
    EXPECT_EQ(arguments[1], companion.id);
    EXPECT_EQ(arguments[4], rescued.id);
}

// The first son stands at 60. At 80 the second leads by 20 and is passed over; at 81 he leads by
// 21 and is named. The event is the same both times, so only argument 3 tells the sons apart.
TEST_F(DailyUpdate, ASecondSonMustBeMuchDearerToBeNamedHeir) {
    for (const auto& [loyaltyToSecond, secondIsNamed] : {std::pair{80, false}, {81, true}}) {
        person& duke = add({.age = 55});
        duke.pjob = Office::duke;
        person& first = add({.fa = duke.id});
        person& second = add({.fa = duke.id});
        feel(duke, first, 60);
        feel(duke, second, loyaltyToSecond);
        ASSERT_EQ(firstEvent(namesHeir, duke), Event::namesHeir);
        EXPECT_EQ(argumentsOf(Event::namesHeir)[3], secondIsNamed ? second.id : first.id);
    }
}

TEST_F(DailyUpdate, OnlyAFatherWhoNeedsAnHeirTakesInHisChild) {
    // The father's age decides: at 39 he turns the child away and at 40 he takes them in. Each
    // round has its own child and father, and chances are off, so nothing else can tip it.
    for (const auto& [age, event] : {std::pair{39, Event::turnedAwayByBirthFather}, {40, Event::findsBirthFather}}) {
        person& child = add({.age = 19});
        child.fa0 = add({.age = age}).id;
        child.mark(Tag::illegitimate);
        neverByChance();
        EXPECT_EQ(firstEvent(seeksBirthFather, child), event);
    }
}

} // namespace
