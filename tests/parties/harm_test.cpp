// Accidents, children who go astray, and plots.
#include "characters/kin.h"
#include "parties/incidents.h"
#include "parties/mishaps.h"
#include "parties/party_fixture.h"
#include "state/tables.h"

namespace {

class PartyHarm : public PartyFixture {
protected:
    // The field takes a point in time, here 600 after the present, and not a duration.
    static person& addPregnantWoman() {
        person& woman = addWoman();
        woman.pregnum = dns::time() + 600;
        return woman;
    }
    /// Foretells what a guest who loves the father does to a pregnant woman.
    static int foretellJealousy(const parties::Party& party, person& plotter, person& mother) {
        // Each call creates a new father and weds him to the mother, and the plotter's love of 70
        // for him supplies the motive. He is not seated at the party. The result is the number of
        // the plan, to be passed to isOpen.
        person& father = add();
        wed(father, mother);
        setlove(plotter, father.id, 70);
        return foretell(
            eventList(Event::plotsAgainstPregnantGuest, 0, plotter.id, party.occasion(), 0, mother.id, -1, -1));
    }
};

// Each of the five kinds of accident is tried at both sides of the age limit. A plan against a
// victim of 37 stays open, while one against a victim of 36 is used up. New people are made for
// each round, so no earlier incident clings to them.
TEST_F(PartyHarm, AForetoldAccidentBefallsNobodyOverThirtySix) {
    for (const int type : {Event::meetsMishap, Event::hurtByGuest, Event::horseMaddenedByEnemy,
                           Event::boltingHorseStopped, Event::carriedOffByHorse}) {
        for (const int age : {37, 36}) {
            person &victim = add({.age = age}), &enemy = addEnemyOf(victim);
            parties::Party party = seat(PartyKind::hunt, {victim.id, enemy.id});
            const int plan = foretell(eventList(type, 0, victim.id, party.occasion(), 0, enemy.id, 0, -1, -1));
            parties::accidents(party);
            EXPECT_EQ(isOpen(plan), age > 36) << type;
        }
    }
    // One who has come to dislike the rider no longer stops the horse.
    EXPECT_EQ(timesRecorded(Event::boltingHorseStopped), 0);
    // One of the two comes from the plan of that very type, the other from the plan for a stopped
    // horse, which turned into this because the rescuer is an enemy. Both belong to victims of 36.
    EXPECT_EQ(timesRecorded(Event::carriedOffByHorse), 2);
}

// Five guests and nothing but successful draws give one mishap and two injuries, so the limit of
// one holds for mishaps and not for injuries.
TEST_F(PartyHarm, ChanceBringsOneMishapButAnyNumberOfInjuries) {
    Ints guests;
    for (int i = 0; i < 5; ++i) guests.push_back(add().id);
    parties::Party party = seat(PartyKind::hunt, guests);
    alwaysByChance();

    parties::accidents(party);

    EXPECT_EQ(timesRecorded(Event::meetsMishap), 1);
    EXPECT_EQ(timesRecorded(Event::hurtByGuest), 2);
}

TEST_F(PartyHarm, AMishapSparesThoseWhomTheStoryNeedsAndAnAdmirerTakesTheBlow) {
    // Returns cell 7 of the recorded event, which holds the harm done. The given draws are used up
    // first, and each later draw is 0.999, high enough to keep further chances from succeeding.
    const auto harmTo = [](const person& victim, int type, std::vector<float> draws) {
        scriptDraws(std::move(draws), 0.999F);
        dns::randomevent183(victim.id, -1, 0, 0, -1, /*check0=*/false);
        return argumentsOf(type)[7];
    };
    // The draw decides the harm: 0.75 gives harm 1, and 0.96 makes the victim go missing. The
    // third victim takes an id from the list of those who may not die, and the same 0.96 then does
    // harm 0.
    EXPECT_EQ(harmTo(add(), Event::meetsMishap, {0.75F}), 1);
    EXPECT_EQ(harmTo(add(), Event::meetsMishap, {0.96F}), Mishap::goesMissing);
    EXPECT_EQ(harmTo(add({.id = dns::cantdead.back()}), Event::meetsMishap, {0.96F}), 0);

    person &beloved = addWoman(), &admirer = add();
    setlove(admirer, beloved.id, 70);
    // An admirer brings one more draw into play, so 0.29 comes before the 0.96 that made a lone
    // victim go missing. The harm recorded for the beloved is 0, and the sickness falls on the
    // admirer.
    EXPECT_EQ(harmTo(beloved, Event::savedFromMishap, {0.29F, 0.96F}), 0);
    EXPECT_TRUE(admirer.has(Tag::sick));
    EXPECT_FALSE(beloved.has(Tag::sick));
}

TEST_F(PartyHarm, AServantWithAGrudgeAbandonsOnlyAChildOfFourToNine) {
    const auto isAbandoned = [](int age, int servantsLoyalty) {
        person &mother = addWoman(30), &servant = add({.job = Office::servant});
        setmaster(servant, mother.id);
        setloyalty0(servant, mother.id, servantsLoyalty);
        parties::Party party = seat(PartyKind::newYear, {add({.age = age, .mo = mother.id}).id});
        // Events of earlier calls stay on record within one test, so only a rise in the count
        // shows that this child was abandoned.
        const int before = timesRecorded(Event::servantAbandonsChild);
        // The first draw of 0.19 lets the servant act, and 0.999 for all the rest keeps other
        // chances out.
        scriptDraws({0.19F}, 0.999F);
        parties::childrenGoAstray(party);
        return timesRecorded(Event::servantAbandonsChild) > before;
    };
    // The ages test both ends of the range: 3 and 10 are outside, 4 and 9 inside. The last case
    // has a fitting age but a loyalty of 0, which is not yet a grudge, whereas -1 is.
    EXPECT_FALSE(isAbandoned(3, -1));
    EXPECT_TRUE(isAbandoned(4, -1));
    EXPECT_TRUE(isAbandoned(9, -1));
    EXPECT_FALSE(isAbandoned(10, -1));
    EXPECT_FALSE(isAbandoned(6, 0));
}

// The plan names a finder who is not seated. Of the two other guests, the awakened one with a
// loyalty of 10 to the child takes the finder's place, and the remaining cells, 0 and 3000, are
// carried over as foretold.
TEST_F(PartyHarm, AnAwakenedFriendFindsAStrayChildInPlaceOfTheAbsentFinder) {
    person &child = add({.age = 5}), &absent = add(), &stranger = add(), &friendly = add();
    setloyalty(friendly, child.id, 10);
    friendly.addtag(Tag::awakened);
    parties::Party party = seat(PartyKind::newYear, {child.id, stranger.id, friendly.id});
    foretell(eventList(Event::childLostAtParty, 0, child.id, 0, absent.id, 0, 3000));

    parties::childrenGoAstray(party);

    EXPECT_THAT(argumentsOf(Event::childLostAtParty), areArguments(titled(child), titled(friendly), 0, 3000));
}

TEST_F(PartyHarm, OtherPlotsFollowOnlyOnAForetoldPlotAgainstAPregnantGuest) {
    person &mother = addPregnantWoman(), &plotter = addWoman(), &frail = addPregnantWoman();
    person &victim = add(), &poisoner = addEnemyOf(victim);
    parties::Party party = seat(PartyKind::revel, {mother.id, plotter.id, frail.id, victim.id, poisoner.id});
    const int fall = foretell(eventList(Event::pregnantGuestFalls, 0, frail.id, party.occasion(), -1));
    const int poison =
        foretell(eventList(Event::plotsPoisoning, 0, poisoner.id, party.occasion(), 0, victim.id, -1, 2, -1));

    // Without a plan of jealousy the first call must leave both other plans open, although the
    // people they name are all seated.
    parties::plots(party);
    EXPECT_TRUE(isOpen(fall));
    EXPECT_TRUE(isOpen(poison));

    // The jealousy is added only now, and the second call then settles all three plans together.
    // The plans that were waiting are thus not spoiled by a call that passed them over.
    const int jealousy = foretellJealousy(party, plotter, mother);
    parties::plots(party);
    for (const int plan : {jealousy, fall, poison}) EXPECT_FALSE(isOpen(plan));
    EXPECT_THAT(argumentsOf(Event::plotsAgainstPregnantGuest),
                areArguments(titled(plotter), party.occasion(), titled(mother), -1, -1));
    EXPECT_THAT(argumentsOf(Event::plotsPoisoning),
                areArguments(titled(poisoner), party.occasion(), titled(victim), -1, 2, -1));
}

TEST_F(PartyHarm, AnAwakenedMotherLaysThePlotBareHerselfAndHerFamilyTakesItFurther) {
    person &mother = addPregnantWoman(), &plotter = addWoman();
    mother.addtag(Tag::awakened);
    parties::Party party = seat(PartyKind::revel, {mother.id, plotter.id});
    foretellJealousy(party, plotter, mother);

    parties::plots(party);

    // An awakened victim turns the event into a variant with its own number. Its last cell names
    // the one who laid the plot bare, here the mother herself, where the plain event carries -1.
    const int foiled = awakened(Event::plotsAgainstPregnantGuest);
    EXPECT_THAT(argumentsOf(foiled), areArguments(titled(plotter), party.occasion(), titled(mother), -1, mother.id));
    // A failure inside an effect is swallowed and would not end the test, so the list of failures
    // has to be searched for this event's effect.
    EXPECT_FALSE(swallowedFailures().contains("effect " + std::to_string(foiled)));
    EXPECT_THAT(recordedTypes(), testing::ElementsAre(foiled, Event::wrongGoesUnavenged));
}

// The foretold jealousy concerns the married woman and serves to open the way for other plots. The
// unwed one has no husband for anyone to envy her, so her fall is recorded with -1 in place of a
// culprit.
TEST_F(PartyHarm, APregnantGuestWithoutAKnownFatherFallsByMereAccident) {
    person &unwed = addPregnantWoman(), &mother = addPregnantWoman(), &plotter = addWoman();
    parties::Party party = seat(PartyKind::revel, {unwed.id, mother.id, plotter.id});
    foretellJealousy(party, plotter, mother);
    alwaysByChance();

    parties::plots(party);

    EXPECT_THAT(argumentsOf(Event::pregnantGuestFalls), areArguments(titled(unwed), party.occasion(), -1));
}

} // namespace
