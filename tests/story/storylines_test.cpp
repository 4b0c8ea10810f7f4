// The storylines, played through with a small cast.
#include "player/story/storylines.h"

#include <map>

#include "characters/loyalty.h"
#include "offices/armies.h"
#include "support/world_fixture.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;

// The cast shared by the storylines. The base fixture has already reset the world and added the
// player, the ruler and the informant when these members are built, in the order they are
// declared.
class Story : public WorldFixture {
protected:
    // Runs after the whole cast is added. From here a turn of the story comes only where the rules
    // make it certain or nearly so, which lets the tests name exact years.
    Story() { neverByChance(); }

    /// Gives everyone but the player a story morning every ten days until the end of a year.
    void playUntil(int lastYear) {
        // Stops at the first step that falls in a later year, so a second call goes on from there:
        // `playUntil(10)` and then `playUntil(14)` play one unbroken life.
        while (dns::eyear <= lastYear) {
            dns::didchangepos.clear();
            dns::cliveperson();
            // Walks a copy, because a story step may kill someone and have the list of the living
            // rebuilt. `checklive` then passes over those who died earlier in the same round.
            for (const int id : Ints(dns::liveperson)) {
                if (id != Cast::player && dns::checklive(id)) checkwar(who(id));
            }
            // Thirty slots are ten whole days, so the part of the day stays what it was at the
            // start.
            dns::setTime(dns::time() + 30);
            // The loop tests `eyear`, which follows the clock only once the date is refreshed.
            dns::refreshDate();
        }
    }

    /// The last argument of every record of a type, by its year.
    static std::multimap<int, int> timeline(int type) {
        // A multimap keeps two records of one year apart, so a campaign decided twice shows up as
        // an extra pair.
        std::multimap<int, int> years;
        for (int number = 0; number < dns::allhistory.Count(); ++number) {
            const IntSpan stored = dns::allhistory.st(number);
            // Compares the type as stored, whereas `argumentsOf` also matches the same event at a
            // party.
            if (stored[RecordCell::type] == type)
                years.emplace(dns::getyearnum(stored[RecordCell::time]), stored.back());
        }
        return years;
    }

    /// A character's daily story step, with nobody busy.
    static void step(person& actor) {
        // An earlier step may have left someone busy. Clearing the flag lets a test take several
        // steps on one date.
        for (person& p : dns::persons) p.removeflag(Flag::busy);
        checkwar1(actor);
    }

    person& dowager = add({.id = Cast::dowager, .age = 60, .sex = Sex::female, .job = Office::empressDowager});
    person& commander = add({.id = Cast::commander, .age = 50, .job = Office::secondArmyCommander});
    // A father has to be declared above his children: `add` looks him up for the family name and
    // enters the child in his list.
    person& elderSon = add({.id = Cast::elderSon, .job = 58, .fa = commander.id});
    person& youngerSon = add({.id = Cast::youngGeneral, .job = Office::secondArmyCaptain, .fa = commander.id});
    person& firstFounder = add({.id = Cast::firstClanFounder});
    person& marquisFounder = add({.id = Cast::marquisClanFounder});
    person& chancellorFounder = add({.id = Cast::chancellorClanFounder});
    // Persons without an id of their own are numbered from 2000 in this order. The father given
    // here lends the censor the first clan's family name.
    person& rival = add({.job = Office::chiefCensor, .fa = firstFounder.id});
    person& marquis = add({.job = Office::revenueMinister, .fa = marquisFounder.id});
    person& chancellor = add({.id = Cast::oldChancellor, .job = Office::warMinister, .fa = chancellorFounder.id});
    person& daughter = add({.id = Cast::chancellorDaughter, .age = 25, .sex = Sex::female, .fa = chancellor.id});
    person& king = add({.job = Office::secondRealmKing, .pos = Place::secondRealm});
    person& warlord = add({.job = Office::secondRealmGeneral, .pos = Place::secondRealm});
};

TEST_F(Story, TheLoyalArmyWinsFiveCampaigns) {
    playUntil(14);
    // `ElementsAre` allows no other campaign: one in each odd year from 5 to 13, each with 0 as
    // its last argument.
    EXPECT_THAT(timeline(Event::campaignDecided),
                ElementsAre(Pair(5, 0), Pair(7, 0), Pair(9, 0), Pair(11, 0), Pair(13, 0)));
    EXPECT_FALSE(dns::flags[StoryMark::westernWarRunning]);
    EXPECT_EQ(commander.pos, Place::capital);
    EXPECT_THAT(recordedTypes(), Not(Contains(Event::commanderDenounced)));
}

TEST_F(Story, TheWarWaitsWhileTheEnemyHasTheBetterGeneral) {
    // `add` gives the commander no strategy, so a single point puts the warlord ahead of him.
    warlord.sete(Skill::strategy, 1);
    // Runs past years 5 and 7, in which the loyal army has its first two campaigns, and expects no
    // record of any type.
    playUntil(8);
    EXPECT_THAT(recordedTypes(), IsEmpty());
}

TEST_F(Story, AWarEndsEvenWhenTheEnemyHasNoLeadersLeft) {
    setDate(5, 8, 1);
    checkwar(commander);
    // Asserted, since without a running war the rest would prove nothing.
    ASSERT_TRUE(dns::flags[StoryMark::westernWarRunning]);
    // Kills them without any event. `playUntil` rebuilds the list of the living before its first
    // round, so neither takes a step again.
    king.live = warlord.live = false;
    playUntil(5);
    EXPECT_FALSE(dns::flags[StoryMark::westernWarRunning]);
    EXPECT_THAT(recordedTypes(), Contains(Event::armyReturnsVictorious));
}

// Played in two stretches, because the state at the end of year 10 is itself overturned by the end
// of year 14: the army passes from the pupil to the servant, and the chancellor rises to head the
// chancellery and then loses office.
TEST_F(Story, TheBetrayalRuinsTheHouseAndIsAvenged) {
    add({.id = Cast::hiddenSon, .job = Office::secondArmyCaptain});
    person& servant = add({.id = Cast::futureGeneral, .job = Office::secondArmyCaptain});
    person& pupil = add();
    person& boyPrince = add({.age = 8, .pos = Place::secondRealm, .fa = king.id});
    person& grownPrince = add({.age = 20, .pos = Place::secondRealm, .fa = king.id});
    person& clansman = add({.job = 59, .fa = chancellor.id});
    pupil.sete(Skill::strategy, 100);
    // Being among the chancellor's `apps`, with a strategy of 100, sets the pupil up to take over
    // the army, as checked after year 10.
    chancellor.apps.add(pupil.id);
    commander.pjob = Office::duke;
    // The marriage is made by hand so that its end can be seen: by year 10 the elder son has no
    // spouse.
    wed(elderSon, daughter);

    playUntil(10);
    EXPECT_FALSE(commander.live);
    EXPECT_EQ(commander.pjob, Office::none);
    EXPECT_EQ(elderSon.job(), Office::none);
    EXPECT_EQ(elderSon.par(), -1);
    EXPECT_EQ(youngerSon.job(), Office::secondRealmOfficer);
    EXPECT_EQ(chancellor.job(), Office::chancelleryHead);
    EXPECT_EQ(dns::army1id(), pupil.id);

    playUntil(14);
    // The chronicle goes back to year 1, so the campaigns of the first stretch are listed again.
    // Years 9 and 13 end in 2 here, where the loyal army has 0.
    EXPECT_THAT(timeline(Event::campaignDecided),
                ElementsAre(Pair(5, 0), Pair(7, 0), Pair(9, 2), Pair(11, 0), Pair(13, 2)));
    EXPECT_EQ(dns::army1id(), servant.id);
    EXPECT_EQ(elderSon.job(), Office::highCourtHead);
    EXPECT_EQ(chancellor.job(), Office::none);
    EXPECT_EQ(clansman.job(), Office::none);
    EXPECT_EQ(dns::kingdom1id(), boyPrince.id);
    EXPECT_FALSE(grownPrince.live);
}

TEST_F(Story, WithTheDowagerDeadTheTutorFallsAndTheMarquisRises) {
    person& tutor = add({.id = Cast::tutor, .job = Office::grandTutor});
    dowager.live = false;
    dns::flags.set(StoryMark::youngGeneralVanished, true);
    // Both calls fall on the same date, so the second can differ only through what the first one
    // changed.
    checkwar(who(Cast::ruler));
    checkwar(who(Cast::ruler));
    EXPECT_EQ(tutor.job(), Office::none);
    EXPECT_EQ(marquis.job(), Office::secretariatHead);
    EXPECT_EQ(recordedTypes().back(), Event::rulerMournsDowager);
}

TEST_F(Story, AnElderSonWhoRemembersBringsTheChancellorDownEarly) {
    add({.id = Cast::chancellorKinsman});
    elderSon.mark(Tag::awakened);
    setDate(1, 6, 1);
    // On this same date the step would match the elder son with the chancellor's daughter, both
    // being grown. His awakened mark is what keeps him unmarried below.
    step(commander);
    checkwar(rival);
    EXPECT_EQ(elderSon.par(), -1);
    // `argumentsOf` fails when there is no such record, so this also proves that the impeachment
    // took place.
    EXPECT_EQ(argumentsOf(Event::censorImpeachesMinister).back(), 1);
    EXPECT_EQ(chancellor.job(), Office::none);
}

TEST_F(Story, TheHostageGoesHomeAfterTheNorthernWarAndTakesEvenAnEmptyThrone) {
    person& marshal = add({.age = 50, .job = Office::firstArmyCommander});
    person& son = add({.id = Cast::marshalSon, .job = Office::firstArmyCaptain, .fa = marshal.id});
    person& hostage = add({.id = Cast::hostagePrince});
    add({.job = Office::firstRealmGeneral}).sete(Skill::strategy, 5000);
    hostage.pjob = Office::firstRealmHostage;
    // With the commander dead the western war adds no campaign, and the only one left in the
    // timeline is that of year 11.
    commander.live = false;
    playUntil(12);
    EXPECT_THAT(timeline(Event::campaignDecided), ElementsAre(Pair(11, 1)));
    EXPECT_EQ(argumentsOf(Event::armyReturnsVictorious).back(), son.id);
    // No king of the first realm is ever added, so the hostage comes home to a throne without an
    // occupant.
    EXPECT_EQ(dns::kingdom0id(), hostage.id);
    EXPECT_EQ(hostage.pos, Place::firstRealm);
}

TEST_F(Story, TheMatchWaitsUntilBothAreGrown) {
    setDate(1, 6, 1);
    daughter.setAge(17);
    step(commander);
    EXPECT_THAT(recordedTypes(), IsEmpty());
    // Only her age changes between the two steps, which places the limit between 17 and 18.
    daughter.setAge(18);
    step(commander);
    EXPECT_EQ(elderSon.par(), daughter.id);
}

TEST_F(Story, AnElderSickensAndDiesOnHisDates) {
    person& elder = add({.id = Cast::firstElder, .age = 70});
    // A few days before the sickness is due, to show that it does not come early.
    setDate(2, 7, 28);
    step(elder);
    EXPECT_FALSE(elder.has(Tag::sick));
    setDate(2, 8, 1);
    step(elder);
    // A second step on the same day must neither cure him nor kill him; his death waits for the
    // next year.
    step(elder);
    EXPECT_TRUE(elder.has(Tag::sick) && elder.live);
    setDate(3, 1, 1);
    step(elder);
    EXPECT_FALSE(elder.live);
}

TEST_F(Story, TheGuardsLoveLeadsHimToHisDeath) {
    person& guard = add({.id = Cast::smittenGuard, .job = Office::palaceGuard});
    person& songstress = add({.id = Cast::songstress, .age = 17, .sex = Sex::female, .job = Office::singingPupil});
    add({.job = Office::musicHouseMaster});
    setDate(1, 11, 1, DayPart::evening);
    step(guard);
    // The date, the hour and the guard are already right; her age and her post as a pupil are what
    // hold the story back.
    EXPECT_THAT(recordedTypes(), IsEmpty());

    songstress.setAge(25);
    songstress.setJob(Office::singer);
    // Every step is the same evening, as the clock is not moved. The bound of 12 ends the loop if
    // the story stalls, and the check that he is dead then fails.
    for (int evening = 0; evening < 12 && guard.live; ++evening) step(guard);
    // Other records may stand among these three, and their order is not checked.
    EXPECT_THAT(recordedTypes(),
                testing::IsSupersetOf({Event::beatenForDebts, Event::debtsForgiven, Event::guardAttacksRuler}));
    EXPECT_FALSE(guard.live);
    EXPECT_FALSE(songstress.live);
}

TEST_F(Story, AFamilyThatRemembersTurnsTheHiddenSonAway) {
    person& bastard = add({.id = Cast::hiddenSon});
    youngerSon.mark(Tag::awakened);
    setloyalty0(youngerSon, bastard.id, -1);
    setDate(7, 1, 1);
    step(bastard);
    // The second step must add nothing: the claim is refused once and not recorded again.
    step(bastard);
    EXPECT_THAT(recordedTypes(), ElementsAre(Event::claimBlockedByAwakened));
    EXPECT_EQ(bastard.job(), Office::none);
}

} // namespace
