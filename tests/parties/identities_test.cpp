// Guests who live under another name meet those who knew them.
#include "parties/incidents.h"
#include "parties/party_fixture.h"

namespace {

// The missed person is never seated. A test links the stranger to that person through one of
// several fields, one for each way of losing an identity, and the siblings are the ones who may
// notice.
class PartyIdentities : public PartyFixture {
protected:
    /// Adds a sibling of the person who is missed.
    person& addSibling(int loyalty = 40, int age = 20) {
        person& sibling = add({.age = age, .fa = father.id});
        setloyalty0(sibling, missed.id, loyalty);
        return sibling;
    }
    // Only the recognitions are run, not a whole party, so the events counted afterwards have no
    // other source.
    static void recogniseAt(int kind, const Ints& guests) {
        parties::Party party = seat(kind, guests);
        parties::recognitions(party);
    }

    person& father = add({.age = 50});
    person& missed = add({.age = 20, .fa = father.id});
    person& stranger = add({.age = 20});
};

TEST_F(PartyIdentities, AtMostFourRelativesNoticeALostChildAndOneWhoIsSearchingOnlyWarmsToIt) {
    stranger.beforlostid = missed.id;
    Ints guests{stranger.id};
    for (int i = 0; i < 6; ++i) guests.push_back(addSibling().id);
    // The first sibling is already searching, so of the six only four react: this one warms to the
    // child and three others grow suspicious.
    who(guests[1]).lookinto = father.id;
    alwaysByChance();

    recogniseAt(PartyKind::revel, guests);

    EXPECT_EQ(timesRecorded(Event::warmsToLostChild), 1);
    EXPECT_EQ(timesRecorded(Event::suspectsLostChild), 3);
}

TEST_F(PartyIdentities, ASwappedChildIsNoticedOnlyByFondKinOfTenOrMoreAndNotInTheNewYearsCrowd) {
    stranger.changeid = missed.id;
    // Each of the first two misses one condition by a single point, loyalty 39 and age 9. The
    // third meets both limits exactly.
    person &cool = addSibling(39), &little = addSibling(40, 9), &fond = addSibling(40, 10);
    alwaysByChance();

    // The New Year's party must come first, because the revel sets the field that is checked here
    // to be untouched.
    recogniseAt(PartyKind::newYear, {stranger.id, cool.id, little.id, fond.id});
    EXPECT_EQ(fond.lookinto, -1);

    recogniseAt(PartyKind::revel, {stranger.id, cool.id, little.id, fond.id});
    EXPECT_EQ(fond.lookinto, stranger.id);
    EXPECT_EQ(timesRecorded(Event::suspectsSwappedChild), 1);
}

TEST_F(PartyIdentities, ThePlayerSeesARunawayRecognisedUnlessThePastIsBuried) {
    stranger.beforleaveid = missed.id;
    person& sibling = addSibling();
    // The player has to be present for the event of witnessing to be recorded beside the
    // recognition itself.
    dns::withhid = true;

    stranger.addflag(Flag::pastBuried);
    recogniseAt(PartyKind::revel, {stranger.id, sibling.id});
    EXPECT_EQ(timesRecorded(Event::recognisesMissingKin), 0);

    stranger.removeflag(Flag::pastBuried);
    recogniseAt(PartyKind::revel, {stranger.id, sibling.id});
    EXPECT_EQ(argumentsOf(Event::recognisesMissingKin)[1], sibling.id);
    EXPECT_EQ(timesRecorded(Event::witnessesRecognition), 1);
}

TEST_F(PartyIdentities, AFalseRescuerIsForgottenWhenNobodyClaimsTheDeed) {
    person& impostor = add();
    stranger.fakeben = impostor.id;
    stranger.addflag(Flag::rescuerUnknown);

    // The supposed rescuer is among the guests but does not claim the deed, so both the name and
    // the mark are cleared without any event.
    recogniseAt(PartyKind::revel, {stranger.id, impostor.id});

    EXPECT_EQ(stranger.fakeben, -1);
    EXPECT_FALSE(stranger.has(Flag::rescuerUnknown));
    EXPECT_THAT(recordedTypes(), testing::IsEmpty());
}

} // namespace
