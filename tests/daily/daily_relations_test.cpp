// The daily checks of courtship, marriage and friendship.
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "daily_checks_fixture.h"

using namespace daily;

namespace {

// Adds a ready-made couple to the single-check helpers, so that a test only has to state what
// differs from one-sided love.
class DailyRelations : public DailyChecks {
protected:
    // Holds references, so whatever a test changes through a pair reaches the characters
    // themselves. It can be copied, but not reassigned.
    struct Pair {
        person& man;
        person& woman;
    };

    /// A single man in love with a single woman, each the head of a house of one.
    static Pair suitorAndBeloved() {
        // The man is added before the woman, since braced initialisers run left to right. Only his
        // side is filled in, with loyalty 10 and love 80; a test that needs her to return it must
        // call feel() for her too.
        const Pair pair{add(), add({.sex = Sex::female})};
        feel(pair.man, pair.woman, 10, 80);
        return pair;
    }
};

// Has every chance come off, so that a refusal comes from the obstacle alone, then reads the
// obstacle's code from argument 4 of the event.
TEST_F(DailyRelations, TheFirstObstacleDecidesWhyASuitFails) {
    struct Case {
        int obstacle;
        std::function<void(Pair)> arrange;
    };
    // Two of the cases set up more than one obstacle to pin the order. In the first she is married
    // and also dislikes him, yet the answer is 0, not 2. In the second both dislike each other and
    // her side decides, giving 2; his dislike alone gives 3. Calling feel() without love leaves
    // his love at 80, so he still counts as a suitor.
    const Case cases[] = {
        {0, [](Pair p) { wed(p.woman, add()), feel(p.woman, p.man, -50); }},
        {2, [](Pair p) { feel(p.woman, p.man, -30), feel(p.man, p.woman, -30); }},
        {3, [](Pair p) { feel(p.man, p.woman, -30); }},
        {4, [](Pair p) { p.woman.setJob(Office::firstRebel); }},
        {5, [](Pair p) { p.woman.setJob(Office::monk); }},
    };
    for (const Case& c : cases) {
        // A fresh couple for each case, because the characters of earlier cases stay in the world
        // with their marriages and offices.
        const Pair pair = suitorAndBeloved();
        c.arrange(pair);
        alwaysByChance();
        // Asserted rather than expected, because the next line reads an argument of this very
        // event.
        ASSERT_EQ(firstEvent(mayCourtBeloved, pair.man), Event::suitRefused) << c.obstacle;
        EXPECT_EQ(argumentsOf(Event::suitRefused)[4], c.obstacle);
    }
}

// Calls mostTrusted() directly, without a day or an event, so the ids, the filter and the floor
// are all in the test's hands.
TEST_F(DailyRelations, TheMostTrustedIsTheFirstOfTheMostLoyalWhoPassAboveTheFloor) {
    person& self = add();
    // The stranger gets no feel() call below, which makes them the case of someone self has no
    // feelings about.
    const int refused = add().id, first = add().id, second = add().id, disliked = add().id, stranger = add().id;
    feel(self, who(refused), 5);
    feel(self, who(first), 3);
    feel(self, who(second), 3);
    feel(self, who(disliked), -2);
    // Turns down the one with the highest loyalty, 5, so an answer that picked the best first and
    // filtered afterwards would show.
    const auto passes = [&](int id) { return id != refused; };
    // The loyalties are refused 5, first 3, second 3, disliked -2 and stranger none, which counts
    // as 0. The tie at 3 goes to whoever stands earlier in ids, as the swapped second case shows.
    // The floor itself is not enough: with floor 3 both threes drop out and the answer is -1. With
    // floor -1 the stranger's 0 passes and -2 does not; with floor -3 the -2 passes too, but wins
    // only when the stranger is absent.
    const struct {
        Ints ids;
        int floor, trusted;
    } cases[] = {
        {{refused, first, second, disliked}, 0, first},
        {{second, first}, 0, second},
        {{refused, first, second}, 3, -1},
        {{refused, disliked, stranger}, -1, stranger},
        {{refused, disliked, stranger}, -3, stranger},
        {{refused, disliked}, -3, disliked},
    };
    for (const auto& [ids, floor, trusted] : cases) EXPECT_EQ(mostTrusted(self, ids, passes, floor), trusted);
}

// Even with every chance coming off, his love of 80 leads to nothing while she feels nothing. Once
// she has loyalty 10 and love 70 the same check makes him propose. firstEvent() builds a new Day
// at each call, so the second call sees the changed feelings.
TEST_F(DailyRelations, AManProposesOnlyToOneWhoLovesHim) {
    const Pair pair = suitorAndBeloved();
    alwaysByChance();
    EXPECT_EQ(firstEvent(mayCourtBeloved, pair.man), -1);
    feel(pair.woman, pair.man, 10, 70);
    EXPECT_EQ(firstEvent(mayCourtBeloved, pair.man), Event::proposesMarriage);
}

// The check runs for the son, but the feelings that matter here are those between the two heads,
// 50 each way.
TEST_F(DailyRelations, AHeadPicksTheMostInfluentialAdultOfAnAlliedHouse) {
    person& head = add({.age = 55});
    person& son = add({.age = 25, .fa = head.id});
    person& ally = add({.age = 55});
    person& minor = add({.age = 17, .sex = Sex::female, .fa = ally.id});
    person& lesser = add({.age = 23, .sex = Sex::female, .fa = ally.id});
    person& greater = add({.age = 24, .sex = Sex::female, .fa = ally.id});
    feel(head, ally, 50);
    feel(ally, head, 50);
    head.eff = ally.eff = 1000;
    // The minor has by far the most influence, 900, and would be chosen if age were ignored. Among
    // the grown-up daughters 200 beats 100, although the lesser one was added first.
    minor.eff = 900, lesser.eff = 100, greater.eff = 200;
    alwaysByChance();
    ASSERT_EQ(firstEvent(mayBeMatched, son), Event::matchArranged);
    EXPECT_EQ(argumentsOf(Event::matchArranged)[5], greater.id);
}

// Each round uses a new couple, so that nothing one departure changes can affect the next.
TEST_F(DailyRelations, WhatComesOfLeavingDependsOnThePartnersFeelingsAndPower) {
    struct Case {
        int partnersLove, partnersLead, outcome;
    };
    // The partner's love is looked at first: at 50 the outcome is 0, even with a lead of 2000.
    // From 51 on the lead in influence decides: 100 gives 2, 101 gives 3 and 1001 gives 1. The
    // codes therefore do not rise with the lead.
    for (const Case c : {Case{50, 2000, 0}, Case{51, 100, 2}, Case{51, 101, 3}, Case{51, 1001, 1}}) {
        person& husband = add();
        person& wife = add({.sex = Sex::female});
        wed(husband, wife);
        feel(wife, husband, 0, c.partnersLove);
        // With the husband at 0, the wife's influence is exactly her lead over him.
        husband.eff = 0, wife.eff = c.partnersLead;
        alwaysByChance();
        ASSERT_EQ(firstEvent(matchMayFray, husband), Event::seeksToLeavePartner);
        EXPECT_EQ(argumentsOf(Event::seeksToLeavePartner)[7], c.outcome);
    }
}

// One couple goes through all three cases, and only her place and the part of day change between
// them.
TEST_F(DailyRelations, LoversWriteWhenApartAndMeetWhenTogether) {
    const Pair pair = suitorAndBeloved();
    feel(pair.woman, pair.man, 10, 80);
    struct Case {
        int place, part, event;
    };
    // The letter and the night both fall in the evening, so it is her place, 3 or 0, that tells
    // them apart. The man keeps the place add() gave him. Between the last two cases only the part
    // of day differs.
    for (const Case c : {Case{3, DayPart::evening, Event::writesLoveLetter}, Case{0, DayPart::noon, Event::loversMeet},
                         Case{0, DayPart::evening, Event::loversSpendNight}}) {
        // Both must be free again, or the meeting of the round before could keep them from this
        // one.
        nextSlot();
        pair.woman.pos = c.place;
        setDate(1, 3, 5, c.part);
        alwaysByChance();
        EXPECT_EQ(firstEvent(loveTakesItsCourse, pair.man), c.event);
    }
}

// The three steps build on each other without undoing anything, so each later event also shows
// which reason goes first.
TEST_F(DailyRelations, FriendsMeetForASharedHobbyOrToVisitTheSick) {
    person& host = add({.age = 20});
    person& guest = add({.age = 20});
    feel(host, guest, 40);
    feel(guest, host, 40);
    host.sete(Skill::chess, 100);
    guest.sete(Skill::painting, 100);
    // Frees both friends and sets the chances anew before each meeting, so the only difference
    // between two calls is what the test changed in between.
    const auto meeting = [&] {
        nextSlot();
        alwaysByChance();
        return firstEvent(mayMeetFriend, host);
    };
    EXPECT_EQ(meeting(), Event::everydayMeeting);
    // Until now the host had only chess and the guest only painting, so there was nothing to
    // share.
    guest.hobby1 = Skill::chess;
    EXPECT_EQ(meeting(), Event::sharedPastime);
    // The shared hobby is still there, so this shows that a sick visit goes before a pastime.
    guest.mark(Tag::sick);
    EXPECT_EQ(meeting(), Event::callsOnSickFriend);
}

TEST_F(DailyRelations, FriendsHaveACouplesSceneOnlyWhenBothAreGrownUp) {
    // One umbrella for two, and after dark the lamps of the town from the city tower or lanterns set afloat on the
    // river, read as a couple's: with someone under 18 in the pair they never come up. The hill and the kites by day
    // stay for everyone.
    constexpr int view = 4, riverside = 10, oneUmbrella = 14;
    // Only the first pair is grown up on both sides. The next two put the younger one on either
    // side of the check, 17 and 18 sits right at the limit, and 12 and 12 shows that being of the
    // same age does not help.
    const struct {
        int selfAge, otherAge;
        bool asCouple;
    } cases[] = {{20, 20, true}, {13, 23, false}, {23, 13, false}, {17, 18, false}, {12, 12, false}};
    // The second add() of a pair uses the number and then raises it, so both friends share a place
    // that no other pair has.
    int place = 5; // each pair at a place of its own
    for (const auto& c : cases) {
        person& self = add({.age = c.selfAge, .pos = place});
        person& other = add({.age = c.otherAge, .pos = place++});
        feel(self, other, 40);
        feel(other, self, 40);
        // Scenes are drawn at random here instead of being scripted, and the fixed seed makes
        // every run draw the same ones.
        seedRandom(7);
        // Looking up a scene that never came up adds it with a count of 0, which is why seen() can
        // use plain indexing.
        std::map<std::pair<int, int>, int> scenes; // by part of day and scene
        for (const int part : {DayPart::morning, DayPart::evening}) {
            setDate(1, 1, 1, part);
            // The date stays put: this repeats one slot 1500 times so that each scene that can
            // come up gets ample chances to do so. An absent scene is only convincing because of
            // that number.
            for (int day = 0; day < 1500; ++day) {
                nextSlot();
                // Friends may also do something else or nothing in a slot; only everyday meetings
                // carry a scene number in argument 4.
                if (firstEvent(mayMeetFriend, self) == Event::everydayMeeting)
                    ++scenes[{part, argumentsOf(Event::everydayMeeting)[4]}];
            }
        }
        const auto seen = [&](int part, int scene) { return scenes[{part, scene}] > 0; };
        const std::string pair = std::to_string(c.selfAge) + " and " + std::to_string(c.otherAge);
        EXPECT_EQ(seen(DayPart::morning, oneUmbrella) || seen(DayPart::evening, oneUmbrella), c.asCouple) << pair;
        EXPECT_EQ(seen(DayPart::evening, view), c.asCouple) << pair;
        EXPECT_EQ(seen(DayPart::evening, riverside), c.asCouple) << pair;
        // The same two scene numbers must still turn up by day for every pair, so a ban on the
        // numbers as such, without regard to the part of day, would fail here.
        EXPECT_TRUE(seen(DayPart::morning, view) && seen(DayPart::morning, riverside)) << pair;
    }
}

// Covers the age limit from both sides: 25 with 17 misses it by a year, and 17 with 30 shows that
// it also binds the one who goes out.
TEST_F(DailyRelations, StrangersOfGoodFamilyMakeAnAcquaintanceOnlyBetweenGrownUps) {
    // An outing where one stranger greatly admires another: between a grown-up and someone under 18 it would read
    // as courting, so the meeting falls through to the next check.
    const struct {
        int selfAge, otherAge, expected;
    } cases[] = {
        {30, 25, Event::chanceAcquaintance},
        {30, 12, -1},
        {25, 17, -1},
        {17, 30, -1},
    };
    int place = 5; // each case at a place of its own
    for (const auto& c : cases) {
        person& self = add({.age = c.selfAge, .job = 29, .pos = place});
        person& other = add({.age = c.otherAge, .sex = Sex::female, .job = 29, .pos = place});
        // A third person of the same station is put at the place, and only now does the number
        // move on, so all three share it.
        add({.job = 29, .pos = place++});
        // Goes out; meets the second at the place; no one falls in love, and the scene is an outing's acquaintance.
        scriptDraws({0.0F, 0.4F}, 0.9F);
        EXPECT_EQ(firstEvent(wealthyYouthsMayMeet, self), c.expected) << c.selfAge << " meets " << c.otherAge;
        // When nothing is expected there is no event of this case whose arguments could be read.
        if (c.expected != -1) {
            EXPECT_EQ(argumentsOf(c.expected)[4], other.id);
        }
    }
}

// The check runs for the true child, while the feelings, the awakened tag and the decision belong
// to the father.
TEST_F(DailyRelations, AnAwakenedFatherWhoSeesHisSwappedChildBringsItHome) {
    const auto childOf = [](const person& father) -> person& {
        return add({.age = 20, .fa = father.id, .mo = add({.age = 50, .sex = Sex::female}).id});
    };
    person &father = add({.age = 50}), &stranger = add({.age = 50});
    person &changeling = childOf(father), &trueChild = childOf(stranger);
    // The link has to be set in both directions, and the mark goes on the true child, the one
    // whose turn is run below.
    changeling.changeid = trueChild.id;
    trueChild.changeid = changeling.id;
    trueChild.mark(Flag::swappedByMistake);
    father.mark(Tag::awakened);
    feel(father, changeling, 60);
    alwaysByChance();
    ASSERT_EQ(firstEvent(kinMayNoticeLikeness, trueChild), awakened(Event::suspectsSwappedChild));
    EXPECT_EQ(trueChild.fa, father.id);
    // A failure inside a check can be caught without reaching the test, so this makes sure the
    // child's new home did not come with one.
    EXPECT_THAT(swallowedFailures(), testing::IsEmpty());
}

// Being friends is not enough to start talk: the speaker needs a foe, and the first call without
// one records nothing. Chances are turned off, so the event rests on the feelings alone. The
// listener had no opinion of the foe before, so any value below 0 comes from the tale.
TEST_F(DailyRelations, AFriendIsTurnedAgainstAFoe) {
    person& speaker = add();
    person& listener = add();
    person& foe = add();
    feel(speaker, listener, 60);
    feel(listener, speaker, 60);
    neverByChance();
    EXPECT_EQ(firstEvent(swaysFriend, speaker), -1);
    feel(speaker, foe, -20);
    EXPECT_EQ(firstEvent(swaysFriend, speaker), Event::speaksIllOfFoe);
    EXPECT_LT(listener.getloyalty(foe.id), 0);
}

// The limit holds for speaker and foe separately: 6 is enough on either side and 5 on either side
// stops the tale. The pair 6 and 7 shows that two children are no exception.
TEST_F(DailyRelations, TalesAreToldFromTheAgeOfSixAboutAnyoneOfSixOrOver) {
    const struct {
        int speaker, foe, event;
    } cases[] = {{5, 30, -1},
                 {6, 30, Event::speaksIllOfFoe},
                 {7, 30, Event::speaksIllOfFoe},
                 {6, 7, Event::speaksIllOfFoe},
                 {30, 6, Event::speaksIllOfFoe},
                 {30, 5, -1}};
    for (const auto& each : cases) {
        person& speaker = add({.age = each.speaker});
        person& listener = add();
        person& foe = add({.age = each.foe});
        feel(speaker, listener, 60);
        feel(listener, speaker, 60);
        feel(speaker, foe, -20);
        neverByChance();
        EXPECT_EQ(firstEvent(swaysFriend, speaker), each.event) << each.speaker << " about " << each.foe;
        // The listener's opinion must drop exactly when the event is recorded, so a silent change
        // without an event fails as well.
        EXPECT_EQ(listener.getloyalty(foe.id) < 0, each.event != -1);
    }
}

// Both foes are equally disliked at -20, so being busy is the only thing that can separate them.
TEST_F(DailyRelations, OnlyAFoeWhoIsFreeIsSpokenAgainst) {
    person &speaker = add(), &listener = add(), &foe = add(), &busyFoe = add();
    feel(speaker, listener, 60);
    feel(listener, speaker, 60);
    for (person* each : {&foe, &busyFoe}) {
        feel(speaker, *each, -20);
        each->mark(Flag::busy);
    }
    neverByChance();
    EXPECT_EQ(firstEvent(swaysFriend, speaker), -1) << "busy foes are as good as none";
    // Frees just the one foe; nextSlot() would free the other as well and spoil the comparison.
    foe.mark(Flag::busy, false);
    EXPECT_EQ(firstEvent(swaysFriend, speaker), Event::speaksIllOfFoe);
    EXPECT_LT(listener.getloyalty(foe.id), 0);
    EXPECT_EQ(listener.getloyalty(busyFoe.id), 0);
}

// Two wars are tried in turn with the same couple. onwar1 leaves them alone, and it is cleared
// before onwar0 is set, so the event can only come from the latter.
TEST_F(DailyRelations, OnlyAWarInTheFieldAgainstHerRealmMakesAnEnemyOfTheBeloved) {
    person& official = add({.job = Office::revenueMinister});
    person& foreigner = add({.sex = Sex::female});
    foreigner.pjob = Office::firstRealmNoble;
    feel(official, foreigner, 10, 80);
    EXPECT_EQ(firstEvent(warMayPartLovers, official), -1);
    dns::flags.set("onwar1", true);
    EXPECT_EQ(firstEvent(warMayPartLovers, official), -1);
    dns::flags.set("onwar1", false);
    dns::flags.set("onwar0", true);
    EXPECT_EQ(firstEvent(warMayPartLovers, official), Event::warPartsLovers);
}

// The daughter is present from the start and as fond of the consort as the sister will be, 50 each
// way. The first visit therefore fails because of who she is, not for want of affection.
TEST_F(DailyRelations, AConsortsFamilyVisitBringsHerSistersButNotHerOwnDaughter) {
    person& grandfather = add({.age = 70});
    person& consort = add({.age = 40, .sex = Sex::female, .job = Office::nobleConsort, .fa = grandfather.id});
    person& daughter = add({.age = 20, .sex = Sex::female, .mo = consort.id});
    feel(consort, daughter, 50);
    feel(daughter, consort, 50);
    // Both the freed characters and the scripted draws are used up by a visit, so each call sets
    // them again.
    const auto visit = [&] {
        nextSlot();
        scriptDraws({0.9F, 0.1F}, 0.0F); // Not a friend's company but thoughts of home, and a visitor comes.
        return firstEvent(daily::consortsDay, consort);
    };
    EXPECT_EQ(visit(), Event::consortMissesHome);

    person& sister = add({.age = 35, .sex = Sex::female, .fa = grandfather.id});
    feel(consort, sister, 50);
    feel(sister, consort, 50);
    // Same draws as before, so the sister's arrival alone turns the longing for home into a visit.
    EXPECT_EQ(visit(), Event::consortReceivesKin);
    EXPECT_EQ(argumentsOf(Event::consortReceivesKin)[3], sister.id);
}

} // namespace
