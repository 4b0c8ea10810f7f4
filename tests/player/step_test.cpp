/*
 * Checks what happens in one part of the player's day: New Year money, story openers, a lesson, an
 * outing, the choice of whom she meets, and suitors. `dns::hidact` runs the whole step, and the
 * tests that call it compare the list of recorded events. The others call one stage directly with
 * scripted draws. `dns::gettid` changes the list of people it is given, so a fresh one is built
 * for each call.
 */
#include "player/step.h"

#include "player/company.h"
#include "player/lessons.h"
#include "player/outings.h"
#include "player/suitors.h"
#include "player_fixture.h"

using Step = PlayerFixture;

TEST_F(Step, NewYearMoneyIsRecordedAsItIsPaid) {
    const int grandfather = add({.age = 70}).id;
    const int mother = add({.age = 45, .sex = Sex::female, .fa = grandfather}).id;
    add({.fa = grandfather});
    // An uncle away at place 3 is among the five relatives, of whom three leave a record.
    add({.pos = 3, .fa = grandfather});
    const int aunt = add({.sex = Sex::female, .fa = grandfather}).id;
    thePlayer().mo = mother;
    setDate(3, 1, 1);
    dns::hidact();
    EXPECT_EQ(recordedTypes().count(), 3);
    EXPECT_THAT(argumentsOf(Event::newYearMoney), ElementsAre(2, aunt, 1000));
    // The purse must agree with the records: the aunt's 1000 is part of this sum.
    EXPECT_EQ(root::money(), 2500);
}

TEST_F(Step, OpenersThatComeToNothingDoNotBlockTheMorning) {
    for (const int id : {Cast::dowager, Cast::bestFriend, Cast::falseHeiress, Cast::classmate, Cast::marshalSon}) {
        add({.id = id}).mark(Flag::openerDone);
    }
    // These two are not marked as done. One is dead and the other is away, so their openers are
    // tried, come to nothing and must let the morning go on to the New Year money.
    who(Cast::hostagePrince).live = false;
    add({.id = Cast::danceMaster}).pos = Place::firstProvince;
    for (const std::string_view done :
         {StoryMark::servantOpenerPlayed, StoryMark::literatureOpenerPlayed, StoryMark::musicOpenerPlayed})
        dns::flags.set(done, true);
    thePlayer().mo = add({.sex = Sex::female}).id;
    setDate(3, 1, 1);
    dns::hidact();
    EXPECT_THAT(recordedTypes(), ElementsAre(Event::newYearMoney));
}

TEST_F(Step, OutingListKeepsOrderAndSwitches) {
    // The second 7 is not added, so the list starts as 5, 7, 9, home.
    for (const int place : {5, 7, 9, 7, Outing::home}) dns::addlocation(place);
    toggleOuting(7);
    // Home cannot be switched off, as the last check of this test shows.
    toggleOuting(Outing::home);
    dns::removelocation(5);
    // Removing 4, which is not listed, changes nothing. The list is 7, 9, home at this point.
    dns::removelocation(4);
    // This puts 9 before 7. The two moves after it would push an entry past an end of the list and
    // have no effect.
    moveOuting(1, -1);
    moveOuting(0, -1);
    moveOuting(2, +1);
    EXPECT_THAT(outingList(), ElementsAre(9, 7, Outing::home));
    EXPECT_FALSE(dns::checklocation(5));
    // 7 is still in the list but switched off, and counts as little as 5, which is gone.
    EXPECT_FALSE(dns::checklocation(7));
    EXPECT_TRUE(dns::checklocation(Outing::home));
}

TEST_F(Step, OutingsAreWeighedByRankAmongThoseSwitchedOn) {
    // With no outing listed the answer is 0, which is not a place: the places start at 1 with
    // home.
    EXPECT_EQ(drawOuting(), 0);
    for (const int place : {Outing::market, Outing::court, Outing::temple}) dns::addlocation(place);
    toggleOuting(Outing::market);
    // Court and temple share 160 between them. A draw of 100 still falls to court and 101 to the
    // temple; the market is switched off and has no share.
    scriptDraws({rolls(100, 160), rolls(101, 160)});
    EXPECT_EQ(drawOuting(), Outing::court);
    EXPECT_EQ(drawOuting(), Outing::temple);
    // Jail overrides the list, and home is given although it was never added.
    thePlayer().setJailtime(dns::time());
    EXPECT_EQ(drawOuting(), Outing::home);
}

TEST_F(Step, ALessonLeavesTheRestOfThePartOfTheDayForAnOuting) {
    dns::addlocation(Outing::treasureShop);
    neverByChance();
    person& tutor = known(50);
    tutor.sete(Skill::music, level10);
    dns::addsubject({Skill::music, tutor.id, 0, 6, DayPart::morning});
    dns::hidact();
    // Both come out of one call, the lesson first, so holding it must not end the step.
    EXPECT_THAT(recordedTypes(), ElementsAre(Event::lessonHeld, Event::aloneAtTreasureShop));
}

TEST_F(Step, StationDecidesWhereSomeoneCanBeMet) {
    const std::vector<std::pair<PersonSketch, Ints>> cases = {
        {{}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {{.age = 4}, {}},
        {{.pos = 2}, {}},
        {{.job = Office::monk}, {9}},
        {{.job = Office::singer}, {1, 7}},
        {{.job = Office::servant}, {1, 5, 6, 7, 8, 9, 10}},
        {{.id = Cast::protector}, {6}},
        {{.id = Cast::attendant}, {1}},
        {{.id = Cast::avenger}, {1, 2}},
    };
    for (const auto& [sketch, expected] : cases) {
        const int id = known(0, 0, sketch).id;
        Ints places;
        for (int place = Outing::home; place <= Outing::treasureShop; ++place) {
            Ints company{id};
            // Someone who cannot be met at this place is not returned, even when nobody else is
            // there.
            if (dns::gettid(company, place) == id) places.push_back(place);
        }
        EXPECT_EQ(places, expected) << "person " << id;
    }
}

TEST_F(Step, MeetingsPreferTheBelovedThenTheMarkedThenAdmirers) {
    const int stranger = add().id, acquaintance = known(0).id, admirer = known(0, 70).id;
    const int disliked = known(0).id, beloved = known(0).id;
    who(disliked).setOnstar(Star::disliked);
    who(beloved).setOnstar(Star::beloved);
    // The first draw lets the stranger pass unnoticed. The next ones are chances for the beloved,
    // the marked and the admirer in that order, and when all three fail the plain acquaintance is
    // left.
    const std::vector<std::pair<std::vector<float>, int>> cases = {{{yes, yes}, beloved},
                                                                   {{yes, no, yes}, disliked},
                                                                   {{yes, no, no, yes}, admirer},
                                                                   {{yes, no, no, no}, acquaintance}};
    for (const auto& [draws, expected] : cases) {
        // The order is nearly the reverse of the preference, so picking by position would give a
        // wrong answer.
        Ints company{stranger, acquaintance, admirer, disliked, beloved};
        scriptDraws(draws, yes);
        EXPECT_EQ(dns::gettid(company, Outing::market), expected);
        EXPECT_FALSE(company.contains(stranger));
    }
}

TEST_F(Step, AStrangerListedTwiceWhoPassesUnnoticedTheSecondTimeIsLeftLast) {
    const int stranger = add().id, acquaintance = known(0).id;
    Ints company{stranger, acquaintance, stranger};
    // The first listing is noticed and the second is not. What drops out is the earlier entry all
    // the same, so the stranger remains behind the acquaintance.
    scriptDraws({no, yes}, no);
    dns::gettid(company, Outing::market);
    EXPECT_THAT(company, ElementsAre(acquaintance, stranger));
}

class Suitors : public PlayerFixture {
protected:
    Suitors() {
        who(Cast::ruler).eff = 1000;
        alwaysByChance();
    }
};

TEST_F(Suitors, AnOfficialAsksTheRulerUnlessTheRulerWantsHerHimself) {
    person& suitor = known(10, 80, {.job = Office::warMinister});
    EXPECT_TRUE(hearSuitor());
    EXPECT_EQ(promptKind(), Prompt::proposalThroughRuler);
    EXPECT_EQ(dns::ints["suitor"], suitor.id);

    // The old prompt has to go, or the check for -1 below would find it.
    root::openPrompt.reset();
    dns::flags.set(StoryMark::playerSavedRuler, true);
    setloyalty0(who(Cast::ruler), Cast::player, 100);
    // This replaces the influence of 1000 from the constructor with one just above the player's.
    // The ruler also needs her rescue of him and a loyalty of 100.
    who(Cast::ruler).eff = thePlayer().eff + 1;
    // A refusal by the ruler counts as a suitor heard, so the result is true although no prompt
    // opens.
    EXPECT_TRUE(hearSuitor());
    EXPECT_EQ(promptKind(), -1);
    EXPECT_THAT(recordedTypes(), ElementsAre(Event::rulerRefusesSuitor));
    EXPECT_TRUE(suitor.has(Flag::refusedThisYear));
}

TEST_F(Suitors, APoorAdmirerAsksToServeAndAfterARefusalToMeetInSecret) {
    person& suitor = known(10, 80);
    suitor.setCha(1);
    EXPECT_TRUE(hearSuitor());
    EXPECT_EQ(promptKind(), Prompt::lover);

    suitor.mark(Flag::refusedAsLover);
    // By day nothing is left for him to ask after the refusal; the same call in the evening opens
    // the other prompt.
    EXPECT_FALSE(hearSuitor());
    setDate(2, 6, 6, DayPart::evening);
    EXPECT_TRUE(hearSuitor());
    EXPECT_EQ(promptKind(), Prompt::companion);
}

TEST_F(Suitors, NobodyCourtsWhileEitherIsUnderAge) {
    person& suitor = known(100, 100);
    suitor.setCha(1);
    suitor.mark(Flag::disappointedAdmirer);
    setDate(2, 6, 6, DayPart::evening);
    for (person* minor : {&suitor, &thePlayer()}) {
        minor->setAge(17);
        EXPECT_FALSE(hearSuitor());
        // The age is restored so that the second round has the player as the one minor.
        minor->setAge(20);
    }
    thePlayer().setAge(17);
    EXPECT_FALSE(hearDisappointedAdmirer());
    EXPECT_EQ(promptKind(), -1);
}

TEST_F(Suitors, AForeignKingSendsForHerOnce) {
    person& king = who(Cast::hostagePrince);
    king.setJob(Office::firstRealmKing);
    setlove(king, Cast::player, 100);
    setDate(14, 2, 28);
    EXPECT_FALSE(hearStorySuitor());
    setDate(14, 3, 5);
    EXPECT_TRUE(hearStorySuitor());
    EXPECT_EQ(promptKind(), Prompt::leaveWithKing);
    // The date and the king's love are unchanged, so it is the earlier request that rules out a
    // second.
    EXPECT_FALSE(hearStorySuitor());
}
