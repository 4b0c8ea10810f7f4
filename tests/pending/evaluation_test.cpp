// What becomes of a pending event: the frame, the endings, some conditions, and the invitations.
#include <set>

#include "characters/love.h"
#include "flow/ending.h"
#include "flow/prompts.h"
#include "flow/tick.h"
#include "pending/calhistory.h"
#include "pending/offers.h"
#include "pending/pending_fixture.h"
#include "player/outings.h"
#include "sim/simulation.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

// Checks what the evaluation of a pending event does to its state and which record, if any, it
// writes. Most tests hand a single plan straight to `calhistory::re` through `settle` or
// `outcomeOf`, with no entry in the store. The others put events into the past life or the store
// and run the tick's passes with `evaluateAt`, which is needed where parents, rows or removal
// matter. People, flags and the chronicle are shared by all steps of a test, so the order of its
// steps often is part of the case.
class Foreknowledge : public PendingFixture {
protected:
    /// Evaluates a record that is due now and returns its state.
    static int settle(const Ints& event, int state = Pending::open) {
        // The frame comes first: state, slot, place and parent, where -1 means no parent. The
        // event's type and arguments follow it. The evaluation changes this local plan in place,
        // which is how its new state can be read back.
        Ints plan{state, dns::time(), 0, -1};
        plan.append(event);
        calhistory::re(plan, -1);
        return plan[PendingCell::state];
    }
    /// The first type that settling a record writes, or -1.
    static int outcomeOf(const Ints& event, int state = Pending::open) {
        // An outcome can leave its people busy, which would block the next one in the same test.
        // Only `outcomeOf` clears the flag; a test that wants someone busy has to call `settle`.
        for (person& p : dns::persons) p.removeflag(Flag::busy);
        const int before = dns::allhistory.Count();
        settle(event, state);
        // The count taken before is also the index of the first new record, so further records
        // written as consequences do not disturb the answer.
        return dns::allhistory.Count() > before ? recordedTypes()[before] : -1;
    }
    static void fallInLove(person& one, person& other) {
        befriend(one, other, 50);
        setlove(one, other.id, 80);
        setlove(other, one.id, 80);
    }
};

/// A consort poisoned her rival in the past life.
class Poisoning : public Foreknowledge {
protected:
    // Both women already exist here, since their member initialisers run before this body. The
    // plot has to be foreseen before the harm, because its key becomes the parent of the harm.
    Poisoning() {
        dns::powerp = {add({.job = Office::premier}).id, add({.job = Office::leftVicePremier}).id};
        setloyalty0(consort, rival.id, -40);
        plot = foresee(eventList(Event::consortPoisonsRival, titled(consort), titled(rival), 0, 0, 0));
        harm = foresee(eventList(Event::consortSuffersPlot, titled(rival), 0, 0, 0, 0), plot);
    }
    person &consort = woman(Office::consort), &rival = woman(Office::consort);
    int plot, harm;
};

TEST_F(Poisoning, HappensAgainWithAllThatFollowed) {
    evaluateAt(soon);
    EXPECT_EQ(recordedTypes()[0], Event::consortPoisonsRival);
    // The harm was foreseen as an event of its own and also follows from the plot, so exactly one
    // record shows that it is not written twice.
    EXPECT_THAT(recordedTypes(), Contains(Event::consortSuffersPlot).Times(1));
    EXPECT_FALSE(root::hasPendingRow(plot));
    evaluateAt(soon + 1);
    EXPECT_TRUE(dns::prehis.empty());
}

TEST_F(Poisoning, ThePlayersOutcomeTakesItsPlaceAndNothingFollows) {
    ASSERT_TRUE(root::hasPendingRow(plot));
    root::setprehis(plot, Pending::accepted);
    // Runs the slots one after another from 2 to 5, so the accepted plan must survive the passes
    // before its due slot and still carry her answer when it falls due.
    for (int slot = 2; slot <= soon; ++slot) evaluateAt(slot);
    EXPECT_EQ(recordedTypes()[0], withPlayer(Event::consortPoisonsRival));
    EXPECT_THAT(recordedTypes(), Not(Contains(testing::AnyOf(Event::consortPoisonsRival, Event::consortSuffersPlot))));
    EXPECT_GT(rival.getloyalty(Cast::player), 0);
}

TEST_F(Poisoning, AnAwakenedVictimForestallsIt) {
    rival.mark(Tag::awakened);
    evaluateAt(soon);
    EXPECT_EQ(recordedTypes()[0], awakened(Event::consortPoisonsRival));
}

// The evaluation runs at slots 2 and 3, before the event is due at 5, so it only updates the
// state. The player's answer is added to the cancelled state and not lost: when the grudge
// returns, even at -1, the plan is plainly accepted again. A loyalty of 0 is no grudge.
TEST_F(Poisoning, IsCancelledWithItsConsequencesOnlyWhileTheGrudgeIsGone) {
    root::setprehis(plot, Pending::accepted);
    setloyalty0(consort, rival.id, 0);
    evaluateAt(2);
    EXPECT_EQ(stateOf(plot), Pending::cancelled + Pending::accepted);
    // Evaluates the consequence by hand under its own key, so that it finds its parent cancelled.
    calhistory::re(dns::prehis[harm], harm);
    EXPECT_EQ(stateOf(harm), Pending::cancelled);
    setloyalty0(consort, rival.id, -1);
    evaluateAt(3);
    EXPECT_EQ(stateOf(plot), Pending::accepted);
}

// A record stored in the player's form is written in its plain form when she has not accepted. One
// stored as a party incident writes nothing here, nor does one that was refused or has already
// happened.
TEST_F(Foreknowledge, TheFrameDecidesWhichFormIsWritten) {
    person& beggar = add({.job = Office::outcast});
    constexpr int type = Event::beggarSuffers;
    const auto hardship = [&](int stored) { return eventList(stored, titled(beggar), 0); };
    EXPECT_EQ(outcomeOf(hardship(withPlayer(type))), type);
    EXPECT_EQ(outcomeOf(hardship(atParty(type))), -1);
    for (const int state : {Pending::refused, Pending::happened, Pending::happenedOtherwise})
        EXPECT_EQ(outcomeOf(hardship(type), state), -1);

    // Away from the capital the event still happens, but without the player although she accepted.
    // Back in the capital the same answer gives the player's form.
    beggar.pos = Place::firstProvince;
    EXPECT_EQ(outcomeOf(hardship(type), Pending::accepted), type);
    // Uses `settle` because `outcomeOf` would first clear the busy flag that the line above left
    // on him.
    EXPECT_EQ(settle(hardship(type), Pending::accepted), 11) << "he is busy now";
    beggar.removeflag(Flag::busy);
    EXPECT_EQ(settle(hardship(type), Pending::refused), 19);
    beggar.pos = Place::capital;
    EXPECT_EQ(outcomeOf(hardship(type), Pending::accepted), withPlayer(type));
}

TEST_F(Foreknowledge, AnOutcomeBearsTodaysTitles) {
    person& official = add({.job = Office::prefect});
    // The title is written out as office and id, with an office he no longer holds. The outcome
    // must look up his present one instead of copying the cell.
    settle(eventList(Event::practisesHobby, Office::countyClerk, official.id, Skill::chess));
    EXPECT_EQ(argumentsOf(Event::practisesHobby)[0], Office::prefect);
}

// The lover stays busy throughout, as `settle` does not clear the flag. The state comes back as
// blocked, yet the pledge is recorded. Lowering the woman's age to 17 is the only change before
// the second call, and it cancels the event.
TEST_F(Foreknowledge, BlockingFirstOverridesBeingBusyButNeverAge) {
    person &lover = add(), &beloved = woman();
    fallInLove(lover, beloved);
    const Ints pledge = eventList(Event::loversPledge, titled(lover), titled(beloved));
    lover.addflag(Flag::busy);
    EXPECT_EQ(settle(pledge), Pending::blocked);
    EXPECT_EQ(recordedTypes()[0], Event::loversPledge);
    beloved.setAge(17);
    EXPECT_EQ(settle(pledge), Pending::cancelled);
}

// Builds just enough ties, feelings and skills for seven events to pass their conditions. The
// records differ in layout: some people appear with their title, which takes two cells, others as
// a bare id. A condition that read the wrong cell would find the wrong person and the expected
// type would not be written.
TEST_F(Foreknowledge, ConditionsReadARecordAsItsWriterLaidItOut) {
    person &lover = add(), &beloved = woman(), &doctor = add({.job = Office::doctor});
    fallInLove(lover, beloved);
    person &father = add({.age = 50}), &child = add({.age = 12, .fa = father.id}),
           &sibling = add({.age = 13, .fa = father.id});
    setloyalty0(father, child.id, 80);
    person &mentor = add(), &pupil = add({.age = 20});
    pupil.ma = mentor.id;
    mentor.apps.add(pupil.id);
    befriend(mentor, pupil, 50);
    for (person* p : {&mentor, &pupil, &child, &sibling}) p->sete(Skill::chess, 500);
    person &grandee = add(), &loyalist = add();
    setloyalty0(loyalist, Cast::ruler, 80);
    person &husband = add(), &wife = woman();
    wed(husband, wife);
    wife.pregnum = dns::time() + 500;
    setloyalty0(wife, husband.id, -50);
    dns::powerp = {grandee.id, loyalist.id};

    const Ints events[] = {
        eventList(Event::loversMeet, titled(lover), titled(beloved), 2, 0, lover.id),
        eventList(Event::loveAtSickbed, titled(lover), titled(beloved), titled(doctor), 0),
        eventList(Event::relativeTakesRivalsSide, sibling.id, Relation::father, father.id, child.id),
        eventList(Event::sharedPastime, titled(child), titled(sibling), Skill::chess, 0, 0),
        eventList(Event::praisesBestApprentice, pupil.id, mentor.id),
        eventList(Event::loyalistCounselsRuler, titled(loyalist), Cast::ruler),
        eventList(Event::husbandFindsAbortifacient, titled(husband), wife.id, 0),
    };
    for (const Ints& event : events) EXPECT_EQ(outcomeOf(event), event[0]);
}

// No war and a war with the other realm both cancel the event. Her office belongs to the first
// realm, which goes with the flag `onwar0`, so `onwar1` has to be cleared to show that the right
// war alone is enough.
TEST_F(Foreknowledge, AForeseenWarBetweenLoversComesOnlyWithTheWarAgainstTheBelovedsRealm) {
    person &lover = add({.job = Office::revenueMinister}), &beloved = woman();
    beloved.pjob = Office::firstRealmNoble;
    fallInLove(lover, beloved);
    const Ints parted = eventList(Event::warPartsLovers, titled(lover), titled(beloved));
    EXPECT_EQ(settle(parted), Pending::cancelled);
    dns::flags.set("onwar1", true);
    EXPECT_EQ(settle(parted), Pending::cancelled);
    dns::flags.set("onwar1", false);
    dns::flags.set("onwar0", true);
    EXPECT_EQ(outcomeOf(parted), Event::warPartsLovers);
}

TEST_F(Foreknowledge, AnAwakenedRelativeIsAddedToAShorterRecord) {
    person &father = add({.age = 50}), &victim = add({.fa = father.id});
    father.mark(Tag::awakened);
    befriend(father, victim, 90);
    EXPECT_EQ(outcomeOf(eventList(Event::meetsMishap, titled(victim), -1, 0, 0, 0, -1, 4, -1)),
              awakened(Event::meetsMishap));
    EXPECT_EQ(argumentsOf(awakened(Event::meetsMishap)).back(), father.id);
}

// The first son stands at 60. At 80 the second is exactly 20 ahead and nothing is written; at 81
// he is named. The lead must therefore be more than 20.
TEST_F(Foreknowledge, TheFirstSonHasAHeadStartAsHeir) {
    person &duke = add({.age = 50}), &first = add({.fa = duke.id}), &second = add({.fa = duke.id});
    duke.pjob = Office::duke;
    setloyalty0(duke, first.id, 60);
    const Ints naming = eventList(Event::namesHeir, titled(duke), titled(second), 0);
    setloyalty0(duke, second.id, 80);
    EXPECT_EQ(outcomeOf(naming), -1);
    setloyalty0(duke, second.id, 81);
    EXPECT_EQ(outcomeOf(naming), Event::namesHeir);
}

TEST_F(Foreknowledge, AcceptingTheRulersSuitAsksHerInsteadOfWriting) {
    dns::flags.set(StoryMark::playerSavedRuler, true);
    setloyalty0(who(Cast::ruler), Cast::player, 100);
    EXPECT_EQ(settle(eventList(Event::rulerDeclaresLove), Pending::accepted), Pending::happenedWithPlayer);
    // Stops the test here if no prompt is open, because the next line reads through it.
    ASSERT_TRUE(root::openPrompt);
    EXPECT_EQ(root::openPrompt->kind, Prompt::rulerPlannedSuit);
    EXPECT_THAT(recordedTypes(), IsEmpty());
}

using Invitations = Foreknowledge;

TEST_F(Invitations, ALoverAndHisRivalBothComeToTheParty) {
    person &lover = add(), &rival = add();
    for (person* admirer : {&lover, &rival}) setlove(*admirer, Cast::player, 80);
    dns::preparties.set(3, {soon, 0, PartyKind::poetry, Cast::informant});
    root::senddate({soon, Activity::party, lover.id, 3});
    EXPECT_THAT(dns::prehis[-1], ElementsAre(0, soon, 0, -1, Event::dateInvitation, 0, lover.id, 3, PartyKind::poetry,
                                             Cast::informant, 0, 0));
    root::setprehis(-1, Pending::accepted);
    // The first draw of 0.0 lets the one chance event happen, the rival's turning up; the later
    // draws of 0.999 keep further chance out.
    scriptDraws({0.0F}, 0.999F);
    evaluateAt(soon);
    EXPECT_EQ(recordedTypes()[0], Event::outingMeetsRival);
    EXPECT_THAT(dns::partiesp.at(3), ElementsAre(lover.id, rival.id));
    EXPECT_EQ(dns::ints["gotoparty"], 3);
    // The invitation must leave all three free, or they could not take part in the party that she
    // is now going to.
    EXPECT_FALSE(thePlayer().has(Flag::busy) || lover.has(Flag::busy) || rival.has(Flag::busy));
    EXPECT_TRUE(dns::prehis.empty());
}

// The steps build on each other. The first meeting makes the friend known to the player, so the
// very same invitation gives a stranger the first time and a friend the second. Further ties then
// add a second friend, and loyalty of -20 turns the first into an ill-wisher.
TEST_F(Invitations, WhomFriendsRunIntoDependsOnWhoKnowsThePlayer) {
    person &companion = woman(), &first = woman(), &second = woman();
    const Ints date = eventList(Event::dateInvitation, Activity::market, companion.id);
    EXPECT_EQ(outcomeOf(date), -1);
    EXPECT_EQ(outcomeOf(date, Pending::accepted), Event::outingTogether);
    befriend(companion, first, 60);
    EXPECT_EQ(outcomeOf(date, Pending::accepted), Event::outingMeetsStranger);
    EXPECT_EQ(outcomeOf(date, Pending::accepted), Event::outingJoinsFriend);
    befriend(first, second, 60);
    EXPECT_EQ(outcomeOf(date, Pending::accepted), Event::outingJoinsTwoFriends);
    setloyalty0(first, Cast::player, -20);
    EXPECT_EQ(outcomeOf(date, Pending::accepted), Event::outingMeetsIllWisher);
    companion.pos = Place::firstProvince;
    EXPECT_EQ(settle(date, Pending::accepted), Pending::cancelled + Pending::accepted);
}

TEST_F(Invitations, AnOutingTeachesItsPlaceOrItsSkillAndTheLakesideWalkBoth) {
    struct Case {
        int activity, place, skill;
    };
    for (const auto [activity, place, skill] :
         {Case{Activity::temple, Outing::temple, -1}, Case{Activity::firstSkill + Skill::chess, -1, Skill::chess},
          Case{Activity::lakesideWalk, Outing::lakeside, Skill::intrigue}}) {
        // Empties the list of known places, so that what it holds after the outing was learned on
        // it.
        for (const int known : outingList()) dns::removelocation(known);
        Ints before;
        for (int each = 0; each < person::skillCount; ++each) before.push_back(thePlayer().e(each));
        outcomeOf(eventList(Event::dateInvitation, activity, add().id), Pending::accepted);
        EXPECT_EQ(outingList(), place < 0 ? Ints{} : Ints{place}) << activity;
        // Compares every skill, so a gain in the wrong one fails too. For the temple the expected
        // skill is -1, which matches no index, and all differences must be 0.
        for (int other = 0; other < person::skillCount; ++other)
            EXPECT_EQ(thePlayer().e(other) - before[other], other == skill ? 1 : 0) << activity << " " << other;
    }
}

TEST_F(Invitations, AnOutingKeptLeavesThePlayerFreeForHerOwnStep) {
    person& companion = woman();
    EXPECT_EQ(outcomeOf(eventList(Event::dateInvitation, Activity::market, companion.id), Pending::accepted),
              Event::outingTogether);
    // `outcomeOf` clears the flag before the evaluation and not after it, so this sees what the
    // outing itself left behind.
    EXPECT_FALSE(thePlayer().has(Flag::busy));
}

TEST_F(Invitations, OnlyAFuneralGoesAheadForSomeoneDead) {
    person &host = add(), &deceased = add();
    deceased.live = false;
    const auto invitation = [&](int kind) { return eventList(Event::partyInvitation, 3, kind, host.id, deceased.id); };
    EXPECT_EQ(outcomeOf(invitation(PartyKind::jubilee), Pending::accepted), -1);
    EXPECT_EQ(outcomeOf(invitation(PartyKind::funeral), Pending::accepted), Event::playerAttendsParty);
    EXPECT_EQ(argumentsOf(Event::playerAttendsParty).back(), deceased.id);
    EXPECT_TRUE(dns::flags["gotoparty"] && host.has(Flag::metPlayer));
}

/// The slot, type and main person of each record of the first month that has no parent.
std::multiset<Ints> everydayRecordsOfAMonth() {
    while (dns::time() < 31 * slotsPerDay) root::addtime();
    // A multiset keeps equal records apart, so two alike in one slot both count towards the size
    // of the month.
    std::multiset<Ints> records;
    for (int number = 0; number < dns::allhistory.Count(); ++number) {
        const Ints cells = dns::allhistory[number];
        const int type = cells[RecordCell::type];
        // Leaves out the opening slots, consequences, the player's own events and idle days. The
        // length test guards the read of `cells[5]` below, since a shorter record has no such
        // cell.
        if (cells[RecordCell::time] < 2 || cells[RecordCell::parent] != -1 || type >= Band::withPlayer ||
            type == Event::idleDay || cells.count() < 6)
            continue;
        records.insert({cells[RecordCell::time], type, cells[5]});
    }
    return records;
}

// Runs the real game and not a fixture's world. The first life must be ended before the next one
// starts, as its chronicle is what the second life repeats.
TEST(SecondLife, ItsFirstMonthNearlyRepeats) {
    sim::startGame(1, 1);
    const std::multiset<Ints> first = everydayRecordsOfAMonth();
    root::gameover(Ending::timeLimit);
    sim::startNextLife();
    const std::multiset<Ints> second = everydayRecordsOfAMonth();
    const auto recurring =
        std::ranges::count_if(first, [&](const Ints& happened) { return second.contains(happened); });
    // Whole numbers avoid a division: of 200 records, 181 must recur, since 18100 is above 18000
    // and 180 would only equal it. An empty month fails as well, because 0 is not greater than 0.
    EXPECT_GT(recurring * 100, std::ssize(first) * 90);
}

} // namespace
