// The frame of the effects, the rows that branch, and the fate of the missing.
#include "characters/love.h"
#include "characters/loyalty.h"
#include "events/acthistory.h"
#include "parties/guests.h"
#include "state/event_bands.h"
#include "state/persons.h"
#include "state/plans.h"
#include "state/vocabulary.h"
#include "support/world_fixture.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

// Runs the effect of single events on a small set of people and checks what changed: marks and
// feelings, follow-up events in the history, or rows left in the queues. Most tests call act,
// which applies an effect without recording its event, so what recordedTypes and argumentsOf then
// return comes from follow-ups. Deferred happenings go through settle instead, and foretell stores
// a plan beforehand for settle to come upon. Chance is off when a test starts, and a test that
// needs a lucky outcome calls alwaysByChance before the event.
class Effects : public WorldFixture {
protected:
    // The test framework builds a new fixture for each test, so this also undoes an alwaysByChance
    // left over from the test before.
    Effects() { neverByChance(); }

    /// Runs the effect of an event without recording the event itself.
    template <class... Arguments>
    static void act(int type, const Arguments&... arguments) {
        // Three head cells come before the event: the time, 0 and -1. The type therefore sits at
        // cell 3 and its arguments start at cell 4.
        Ints cells{dns::time(), 0, -1};
        cells.append(eventList(type, arguments...));
        acthistory::act(cells, -1);
    }

    // Returns a reference, and tests hold several of them while adding more people, so they rely
    // on add not moving the people already stored.
    static person& woman(int age = 30) { return add({.age = age, .sex = Sex::female}); }

    /// Settles a deferred happening.
    static void settle(int type, const person& missing) { acthistory::tohappen({1, 0, type, 1, missing.id}); }

    /// Stores a plan that is due now.
    static void foretell(int state, const Ints& event) {
        // A plan has the state in front of the usual three head cells, which moves the event type
        // to cell 4. Using the current time is what makes it due.
        Ints cells{state, dns::time(), 0, -1};
        cells.append(event);
        // The key is fixed at 7, so a later call replaces the earlier plan. Loops can foretell
        // anew in each round, but one test cannot hold two plans at once.
        dns::prehis.set(7, cells);
        // The due table gets the same row under the same key, so the two tables agree on what plan
        // 7 says.
        dns::prehisnow.set(7, dns::prehis.at(7));
    }
};

TEST_F(Effects, AnEventAtAPartyHasThePlainEventsEffect) {
    person& patient = add();
    act(atParty(Event::fallsIll), titled(patient), 2, -1, 0);
    EXPECT_TRUE(patient.has(Tag::sick));
}

TEST_F(Effects, ADeferredEventIsOnlyQueued) {
    act(atParty(Event::searchDue), 5, 2000);
    // The queued row is 1, 0, the plain type without its party form, and then the arguments, the
    // same layout that settle passes to tohappen.
    EXPECT_THAT(dns::tohappen, ElementsAre(Ints{1, 0, Event::searchDue, 5, 2000}));
    EXPECT_THAT(recordedTypes(), IsEmpty());
}

TEST_F(Effects, AMissingPersonEndsTheRowAndKeepsEarlierSteps) {
    person& mother = woman();
    person& child = add({.age = 0});
    // The id 9999 belongs to nobody and stands in the mother's cell, so looking her up fails
    // partway through the row, after the child has been marked.
    act(Event::refusedByFathersHouse, 9999, child.id, titled(mother), 0, -1, 0, 0);
    EXPECT_TRUE(child.has(Tag::illegitimate));
    // The failure does not reach the caller. It is counted under a key made from the effect and
    // its event type.
    EXPECT_EQ(swallowedFailures().at(keyOf("effect ", Event::refusedByFathersHouse)), 1);
}

TEST_F(Effects, AFollowUpHasItsCauseAsParentAndTakesEffect) {
    person &plotter = woman(), &victim = woman();
    // This test uses record and not act, because a follow-up needs a recorded row to name as its
    // parent. The returned index is that row's place in allhistory, and the follow-up lands right
    // behind it at plot + 1.
    const int plot = record(Event::consortPoisonsRival, titled(plotter), titled(victim), 1, 0, -1);
    ASSERT_THAT(recordedTypes(), ElementsAre(Event::consortPoisonsRival, Event::consortSuffersPlot));
    EXPECT_EQ(dns::allhistory[plot + 1][RecordCell::parent], plot);
    EXPECT_TRUE(victim.has(Tag::sick));
}

TEST_F(Effects, WoundsGoByDegree) {
    // Degrees do not add up: each one above 0 brings sickness, but 3 lames without maiming the
    // hand, and 4 scars without either. A new guest in each round keeps marks from carrying over.
    const struct {
        int harm;
        bool sick, hand, lame, scarred;
    } cases[] = {{0, false, false, false, false},
                 {1, true, false, false, false},
                 {2, true, true, false, false},
                 {3, true, false, true, false},
                 {4, true, false, false, true}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.harm);
        person& guest = add();
        act(Event::hurtInAttack, titled(guest), titled(Cast::ruler), expected.harm, -1);
        EXPECT_EQ(guest.has(Tag::sick), expected.sick);
        EXPECT_EQ(guest.has(Tag::maimedHand), expected.hand);
        EXPECT_EQ(guest.has(Tag::lame), expected.lame);
        EXPECT_EQ(guest.has(Tag::scarred), expected.scarred);
    }
}

TEST_F(Effects, AMurderPlotNeedsASickVictimForItsFirstMethod) {
    // Only the second row changes its method: 0 with a healthy victim is recorded as 3, while 0
    // with a sick victim stays 0. The other rows keep the method they were given.
    const struct {
        int method;
        bool sick;
        int recorded;
    } cases[] = {{0, true, 0}, {0, false, 3}, {1, false, 1}, {2, false, 2}, {3, true, 3}};
    for (const auto& [method, sick, recorded] : cases) {
        person &enemy = add(), &victim = add();
        victim.mark(Tag::sick, sick);
        act(Event::enemyPlotsMurder, titled(enemy), titled(victim), enemy.id, method, -1);
        // A titled person fills two cells, title and then id, so enemy and victim take cells 0 to
        // 3 and the method follows at 4. The loop needs argumentsOf to return the latest murder.
        EXPECT_EQ(argumentsOf(Event::murdered)[4], recorded) << method;
    }
}

TEST_F(Effects, TheFirstRelativeWhoCaredAvengesAPoisoning) {
    person &father = add({.age = 60}), &mother = woman(60), &poisoner = add();
    person& victim = add({.fa = father.id, .mo = mother.id});
    // The father is left without any set loyalty, so he is passed over and the vow falls to the
    // mother with her 50.
    setloyalty0(mother, victim.id, 50);
    act(Event::poisonedAtParty, titled(victim), PartyKind::poetry, 0, -1, 2, poisoner.id, -1);
    EXPECT_TRUE(victim.has(Tag::sick));
    EXPECT_THAT(recordedTypes(), Not(Contains(Event::kinVowsRevenge)));
    // The call differs from the first only in the 1 where that had a 2. The 2 sickens the victim
    // without a vow, and the 1 brings the vow.
    act(Event::poisonedAtParty, titled(victim), PartyKind::poetry, 0, -1, 1, poisoner.id, -1);
    const Ints vow = argumentsOf(Event::kinVowsRevenge);
    EXPECT_EQ(vow[1], Relation::mother);
    EXPECT_EQ(vow[2], mother.id);
}

TEST_F(Effects, AnOpenedCaseJoinsItsList) {
    person &accuser = woman(), &accused = woman();
    act(Event::caseOpened, HaremOffence::theft, titled(accuser), titled(accused), 0, 0, titled(Cast::ruler),
        PetitionKind::harem, LawCourt::ministry, 1);
    EXPECT_THAT(dns::cases[0], IsEmpty());
    // The stored case keeps bare ids where the event carried titled persons, and the list at index
    // 0 must stay empty.
    EXPECT_THAT(dns::cases[1],
                ElementsAre(Ints{60, -1, HaremOffence::theft, accuser.id, accused.id, 1, 0, LawCourt::ministry}));
    EXPECT_FLOAT_EQ(accuser.pre(), -5);
}

TEST_F(Effects, TheOneWhoDidNotLoveBlamesTheOtherWhenCaught) {
    person &man = add(), &lady = woman();
    // The second cell holds a person's id, which is read back at the end to check that this
    // person's pre() drops to -2 as well.
    dns::partycontent = {PartyKind::poetry, add().id};
    // Love is set on the man's side only, which makes the lady the one who did not love and so the
    // one who blames.
    setlove(man, lady.id, 80);
    act(Event::coupleCaught, titled(man), titled(lady), PartyKind::poetry, 0, -1, 0);
    EXPECT_THAT(argumentsOf(Event::blamesOtherForScandal), ElementsAre(lady.id, man.id));
    EXPECT_LT(lady.getloyalty(man.id), 0);
    EXPECT_FLOAT_EQ(who(dns::partycontent[1]).pre(), -2);
}

TEST_F(Effects, AWomanPulledFromThePondMarriesHerRescuerUnlessHeIsHerBrother) {
    const int father = add({.age = 60}).id;
    // Lady and brother share only their father, and that is enough to rule out a marriage. Her
    // reputation suffers instead and she stays without a partner, which lets the stranger's rescue
    // below use the same lady.
    person &lady = add({.sex = Sex::female, .fa = father}), &brother = add({.fa = father}), &rival = woman();
    dns::partycontent = {PartyKind::poetry, -1};
    act(Event::rescuedFromPond, titled(brother), PartyKind::poetry, 0, -1, titled(lady), 0, 0, 0, 0, rival.id, 1, 0, 0,
        0);
    EXPECT_THAT(recordedTypes(), Contains(Event::reputationCompromised));
    EXPECT_EQ(lady.par(), -1);
    EXPECT_LT(lady.getloyalty(rival.id), -29) << "she blames the rival who pushed her";

    person& stranger = add();
    // No one pushed her this time, so the rival's cell is -1 and the cell after it 0.
    act(Event::rescuedFromPond, titled(stranger), PartyKind::poetry, 0, -1, titled(lady), 0, 0, 0, 0, -1, 0, 0, 0, 0);
    EXPECT_THAT(argumentsOf(Event::betrothedToRescuer), ElementsAre(lady.id, stranger.id));
}

TEST_F(Effects, AWomanWhoWasPushedBlamesHerRivalAndNotTheHostsTitle) {
    person &lady = woman(), &rescuer = add(), &rival = woman(), &bystander = add();
    dns::partycontent = {PartyKind::poetry, -1};
    // The host's title code is given the same number as a living person's id. If the effect read
    // that cell as the rival, the bystander would be blamed and the last check would fail.
    const int titleCode = bystander.id;
    // The row ends one cell earlier than in the test above, and the rival must still be found.
    act(Event::rescuedFromPond, titled(rescuer), PartyKind::poetry, titleCode, -1, titled(lady), 0, 0, 0, 0, rival.id,
        1, 0, 0);
    EXPECT_LT(lady.getloyalty(rival.id), -29);
    EXPECT_EQ(lady.getloyalty(bystander.id), 0);
}

TEST_F(Effects, TheFriendWhoKeepsAWomanFromThePondIsThankedAndHated) {
    person &lady = woman(), &rival = woman(), &helper = add();
    // The helper's id is the last cell of this form of the event, after the cells that the plain
    // form has.
    act(awakenedOther(Event::rescuedFromPond), titled(add()), PartyKind::poetry, 0, -1, titled(lady), 0, 0, 0, 0,
        rival.id, 1, 0, 0, helper.id);
    EXPECT_FLOAT_EQ(helper.pre(), 3);
    EXPECT_GT(lady.getloyalty(helper.id), 0);
    EXPECT_LT(rival.getloyalty(helper.id), 0);
    // A cell misread as a person would show up here as a swallowed failure, even if the feelings
    // above came out right.
    EXPECT_THAT(swallowedFailures(), IsEmpty());
}

TEST_F(Effects, AFatherAnswersABirthByWhatHeFeelsAndKnows) {
    // Each birth adds a child that knows only its mother. The supposed father and the real one go
    // in as the last two cells, and the kind decides which answer is possible.
    const auto birth = [](int kind, person& mother, person& father, person& realFather) {
        person& child = add({.age = 0, .mo = mother.id});
        act(Event::givesBirth, titled(mother), child.id, -1, kind, 0, 0, 0, father.id, realFather.id);
        return child.id;
    };
    person &wife = woman(), &husband = add(), &lover = add();
    wed(wife, husband);
    const int first = birth(4, wife, husband, husband);
    EXPECT_THAT(argumentsOf(Event::husbandCoolToNewborn), ElementsAre(husband.id, wife.id, first));
    const int second = birth(4, wife, husband, husband);
    // A love of 30 is enough to turn the husband from cool to doting. The latest cool answer still
    // names the second child, which proves that the third birth brought no further one.
    setlove(husband, wife.id, 30);
    const int third = birth(4, wife, husband, husband);
    EXPECT_THAT(argumentsOf(Event::husbandCoolToNewborn), ElementsAre(husband.id, wife.id, second));
    EXPECT_THAT(argumentsOf(Event::husbandDotesOnNewborn), ElementsAre(husband.id, wife.id, third));

    // The awakened husband can tell that the real father is someone else, so this birth reveals
    // the parentage and marks the child illegitimate.
    husband.mark(Tag::awakened);
    const int bastard = birth(10, wife, husband, lover);
    EXPECT_THAT(argumentsOf(Event::parentageRevealed), ElementsAre(testing::_, husband.id, wife.id, bastard));
    EXPECT_TRUE(who(bastard).has(Tag::illegitimate));

    person& maiden = woman();
    birth(12, maiden, lover, lover);
    EXPECT_THAT(argumentsOf(Event::gladOfChildOutOfWedlock), ElementsAre(lover.id, maiden.id));
}

TEST_F(Effects, WhenThePlayerClearsTheManNamedTheBetrothedFatherTakesChildAndMother) {
    for (const int type : {Event::trueFatherDenies, Event::takenInByFathersHouse, Event::refusedByFathersHouse}) {
        SCOPED_TRACE(type);
        person &mother = woman(), &father = add(), &named = add();
        // The tie is made first and waitm is then set to 3 on both partners, so the two sides of
        // the pair agree.
        wed(mother, father);
        mother.waitm = father.waitm = 3;
        person& child = add({.age = 0, .mo = mother.id});
        // The man named comes before the betrothed father in the row, so a mix-up of the two
        // titled persons would give the child the wrong fa.
        act(withPlayer(type), mother.id, child.id, titled(named), titled(father), /*motherDied=*/0, /*form=*/1);
        EXPECT_EQ(child.fa, father.id);
        EXPECT_THAT(argumentsOf(Event::marryForChildsSake), ElementsAre(mother.id, father.id));
    }
}

TEST_F(Effects, AFatherKeepsOnlyAChildHeIsFondOf) {
    // The two values sit on either side of the limit: at 50 the child is kept and marked adopted,
    // at 49 it loses its father and fa becomes -1.
    for (const int fondness : {49, 50}) {
        person &father = add(), &mother = woman();
        person& child = add({.age = 8, .fa = father.id});
        // The child's mo is a third person and not the woman named in the event, so the outcome
        // does not depend on the two matching.
        child.mo = woman().id;
        setloyalty0(father, child.id, fondness);
        act(Event::fatherLearnsChildNotHis, titled(father), child.id, mother.id, 1);
        EXPECT_EQ(child.has(Tag::adopted), fondness == 50);
        EXPECT_EQ(child.fa, fondness == 50 ? father.id : -1);
    }
}

TEST_F(Effects, TheStoryMatchStaysStoppedOnceThePlayerStopsIt) {
    // The match is between two newly added people. The story's pair appears only as the two Cast
    // codes at the end, and those are what lead to the mark.
    act(withPlayer(Event::matchArranged), titled(add()), titled(add()), Cast::elderSon, Cast::chancellorDaughter);
    EXPECT_TRUE(dns::flags[StoryMark::elderSonMatchTried]);
}

TEST_F(Effects, AFreedServantHasNoMaster) {
    person &master = add(), &servant = add({.job = Office::servant});
    // Service is noted on both sides, in the servant's master and in the master's employee list.
    // Freeing the servant must clear both, or one would still point to the other.
    servant.master = master.id;
    master.employee.add(servant.id);
    act(withPlayer(Event::movesWithHousehold), titled(servant), titled(master), 0, 3);
    EXPECT_EQ(servant.master, -1);
    EXPECT_TRUE(master.employee.empty());
}

TEST_F(Effects, ThePlayersPartGoesToTheRightPersons) {
    person &student = add(), &fellow = add();
    act(withPlayer(Event::fellowStudentsBond), student.id, fellow.id, 0);
    EXPECT_TRUE(student.has(Flag::metPlayer));
    EXPECT_FALSE(fellow.has(Flag::metPlayer));

    person &entertainer = woman(), &listener = add();
    alwaysByChance();
    // The player takes the entertainer's part here, so the listener's love must go to the player
    // and leave the entertainer at 0.
    act(withPlayer(Event::traderWinsCustomer), titled(entertainer), titled(listener));
    EXPECT_GT(listener.getlove(Cast::player), 0);
    EXPECT_EQ(listener.getlove(entertainer.id), 0);
}

TEST_F(Effects, NobodyUnderAgeBecomesAnEntertainer) {
    // At 18 life 0 gives a full musician, but at 17 only a pupil. Lives 3, 4 and 5 at age 12 lead
    // to music, singing and dance pupils in that order.
    const struct {
        int age, life, job;
    } cases[] = {{18, 0, Office::musician},   {17, 0, Office::musicPupil},   {17, 2, Office::dancePupil},
                 {12, 3, Office::musicPupil}, {12, 4, Office::singingPupil}, {12, 5, Office::dancePupil}};
    for (const auto& [age, life, job] : cases) {
        person& newSelf = woman(age);
        act(Event::newLifeWithoutMemory, add().id, newSelf.id, life, 4, 0);
        EXPECT_EQ(newSelf.job(), job) << age << ' ' << life;
    }
}

TEST_F(Effects, ASetHeartIsWonOnlyBetweenAdults) {
    for (const int age : {17, 18}) {
        person &guest = add(), &other = woman(age);
        // The target is set for both ages, so age alone decides whether the heart is won and
        // whether the guest falls in love.
        other.target = guest.id;
        act(Event::drawnTogetherAtParty, titled(guest), titled(other), 20, 20, 0, 0, 0);
        EXPECT_EQ(other.has(Flag::wonTarget), age == 18);
        EXPECT_EQ(guest.getlove(other.id) > 0, age == 18);
    }
}

TEST_F(Effects, AnAdmirersArrivalMayStirAnother) {
    person &rival = add(), &admirer = add();
    setlove(rival, Cast::player, 90);
    for (person* guest : {&rival, &admirer}) guest->mark(Flag::metPlayer);
    const auto arrive = [&] {
        // The event adds the admirer to the guests, so the list is cut back to the rival before
        // each arrival. Otherwise the admirer would already be there on the second call.
        dns::partyp.assign({rival.id});
        act(withPlayer(Event::admirerComesToParty), titled(admirer), titled(Cast::player), PartyKind::poetry, 0, -1);
        return recordedTypes().back();
    };
    EXPECT_EQ(arrive(), Event::admirerAttendsPlayer);
    EXPECT_THAT(dns::partyp.ids(), ElementsAre(rival.id, admirer.id));
    alwaysByChance();
    EXPECT_EQ(arrive(), Event::admirersCollide);
    // With chance still on, being the player's lover changes the outcome from a collision to being
    // watched.
    admirer.mark(Flag::playersLover);
    EXPECT_EQ(arrive(), Event::admirerWatchedByGuest);
    // The rival is the same person throughout and blacknum is not reset between calls, so 35 is
    // the total after all three arrivals.
    EXPECT_EQ(rival.blacknum, 5 + 30);
}

TEST_F(Effects, SomeoneMissingAtAnEmptyPlaceStillComesBack) {
    person& missing = add({.pos = 5});
    missing.setLeave(true);
    dns::cliveperson();
    settle(Event::searchDue, missing);
    // The second titled person is 0 and -1, meaning that no finder was there. The first cell is
    // the title of the missing person, which does not matter here.
    EXPECT_THAT(argumentsOf(Event::missingWalksHome), ElementsAre(testing::_, missing.id, 0, -1));
    EXPECT_FALSE(missing.leave());
}

TEST_F(Effects, AForetoldFinderMustBeAtThePlace) {
    for (const int place : {5, 6}) {
        person &missing = add({.pos = 5}), &finder = add({.pos = place});
        missing.setLeave(true);
        // The plan foretells a walk home but names a finder. At place 5 the finder is with the
        // missing person and it becomes a rescue; at place 6 it stays a walk home.
        foretell(Pending::open, eventList(Event::missingWalksHome, titled(missing), titled(finder)));
        settle(Event::searchDue, missing);
        EXPECT_EQ(recordedTypes().back(), place == 5 ? Event::missingBroughtBack : Event::missingWalksHome);
    }
}

TEST_F(Effects, OnlySomeoneOfTwelveOrMoreSearchesTheHillsForTheLost) {
    // Both finders are at the right place, so only age decides: 11 is too young and 12 is enough.
    for (const int age : {11, 12}) {
        person &missing = add({.pos = 5}), &finder = add({.age = age, .pos = 5});
        missing.setLeave(true);
        foretell(Pending::open, eventList(Event::missingWalksHome, titled(missing), titled(finder)));
        settle(Event::searchDue, missing);
        EXPECT_EQ(recordedTypes().back(), age >= 12 ? Event::missingBroughtBack : Event::missingWalksHome) << age;
    }
}

TEST_F(Effects, SomeoneSweptAwayIsRescuedByANeighbourOrLivesOnAsAnother) {
    person &missing = add({.pos = 5}), &alone = add({.age = 40, .sex = Sex::female, .pos = 6}),
           &neighbour = add({.pos = 5});
    for (person* lost : {&missing, &alone}) {
        lost->setLeave(true);
        lost->mark(Flag::fateUnknown);
    }
    // The loyalty runs from the neighbour to the missing person, so it is the neighbour who has a
    // reason to help.
    setloyalty0(neighbour, missing.id, 10);
    dns::cliveperson();
    alwaysByChance();
    settle(Event::fateOfMissingDue, missing);
    EXPECT_EQ(missing.ben, neighbour.id);
    EXPECT_FALSE(missing.leave() || missing.has(Flag::fateUnknown));

    // Nobody else lives at place 6, so even with chance on there is no rescuer, and a new person
    // is made. The old self points to the new one by nid, and the new one points back by
    // beforlostmemoryid.
    settle(Event::fateOfMissingDue, alone);
    constexpr int ordinaryLife = 7;
    EXPECT_THAT(argumentsOf(Event::newLifeWithoutMemory), ElementsAre(alone.id, alone.nid, ordinaryLife, 0, 0));
    EXPECT_EQ(who(alone.nid).beforlostmemoryid, alone.id);
}

TEST_F(Effects, SomeoneWhoVanishesWhereNobodyLivesStillBeginsANewLife) {
    person& missing = add({.age = 40, .sex = Sex::female, .pos = 6});
    missing.setLeave(true);
    // This goes further than an empty place, since the table has no entry for any place. The
    // lookup must cope with that without a swallowed failure, which the last check confirms.
    dns::posperson.clear();
    settle(Event::fateOfMissingDue, missing);
    constexpr int ordinaryLife = 7;
    EXPECT_THAT(argumentsOf(Event::newLifeWithoutMemory), ElementsAre(missing.id, missing.nid, ordinaryLife, 0, 0));
    EXPECT_THAT(swallowedFailures(), IsEmpty());
}

TEST_F(Effects, AForetoldMonasticLifeBeginsAtARealPlace) {
    person &missing = add({.age = 40}), &monk = add({.age = 50, .job = Office::monk});
    monk.pjob = Office::clansman;
    missing.setLeave(true);
    constexpr int monasticLife = 6;
    // The new self's cell is 0 because that person does not exist yet. The effect creates the
    // novice, who is then reached through the missing person's nid.
    foretell(Pending::open, eventList(Event::newLifeWithoutMemory, missing.id, 0, monasticLife, 0, monk.id));
    settle(Event::fateOfMissingDue, missing);
    const person& novice = who(missing.nid);
    EXPECT_EQ(novice.job(), Office::monk);
    EXPECT_EQ(novice.ma, monk.id);
    EXPECT_TRUE(inRange(novice.pos, Place::capital, Place::lastProvince));
    // The monk's title is also a number, and this check catches it being used as the novice's
    // place.
    EXPECT_NE(novice.pos, titled(monk).title);
}

TEST_F(Effects, ARunawayNeverTakesTheIdOfALivingPerson) {
    person &runaway = add(), &bystander = woman(55);
    const int taken = bystander.id;
    // The runaway's past record already names a next self, but that id belongs to a living woman
    // of 55. Her unchanged age shows that no new person was written over her.
    dns::persons_past.create(runaway.id).nid = taken;
    act(Event::fleesInfamousRelative, titled(runaway), Relation::father, add().id);
    EXPECT_TRUE(runaway.leave());
    EXPECT_EQ(who(taken).age(), 55);
}

} // namespace
