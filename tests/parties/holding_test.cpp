// How a party opens and ends, and what changes hands at it.
#include "parties/party_fixture.h"
#include "state/purse.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using PartyHolding = PartyFixture;

// The deceased is handed over as the second principal and must already be dead by then. The lover
// is neither named nor invited, yet his mourning is recorded, so love for the deceased is enough
// to bring him in.
TEST_F(PartyHolding, AFuneralIsHeldWithoutTheDeceasedAmongTheGuests) {
    person &host = add(), &deceased = addWoman(), &lover = add();
    setlove(lover, deceased.id, 70);
    deceased.live = false;
    host.mourning = 10;

    hold(PartyKind::funeral, {host.id, deceased.id});

    EXPECT_THAT(argumentsOf(Event::loverMournsAtFuneral), areArguments(titled(lover), deceased.id, 1));
    EXPECT_FALSE(dns::partyp.contains(deceased.id));
    EXPECT_TRUE(host.has(Flag::busy));
}

// Three attempts must leave no trace: one with a dead second principal, one with a dead host, and
// one set in the second realm.
TEST_F(PartyHolding, NoPartyIsHeldWithoutItsPrincipalsOrInTheWrongRealm) {
    person &host = add(), &dead = add();
    dead.live = false;
    hold(PartyKind::jubilee, {host.id, dead.id}, {}, /*withPlayer=*/true);
    hold(PartyKind::jubilee, {dead.id, host.id}, {}, /*withPlayer=*/true);
    // This party is entered by hand as time, place, kind and host, since the place is what is
    // being tested, and is then started directly by its key.
    dns::preparties.set(0, {dns::time(), Place::secondRealm, PartyKind::poetry, host.id});
    dns::cparty(0, /*withPlayer=*/true);

    EXPECT_THAT(recordedTypes(), IsEmpty());
    EXPECT_FALSE(host.has(Flag::busy));
    EXPECT_FALSE(dns::didact);
}

// The list names one guest twice, one who is busy and one who is elsewhere. Only the host and a
// single entry for the guest remain.
TEST_F(PartyHolding, GuestsAreSeatedOnceAndLeaveNoMarksBehind) {
    person &host = add(), &guest = add(), &busy = add(), &away = add({.pos = 3}), &outsider = add();
    busy.addflag(Flag::busy);
    // These marks stand for leftovers of an earlier party. They must vanish even from people who
    // are not on the guest list, or they could bar them from later incidents.
    outsider.addflag(Flag::partyIncident);
    thePlayer().addflag(Flag::partyPaired);

    hold(PartyKind::dowagerBirthday, {host.id}, {guest.id, busy.id, away.id, guest.id}, /*withPlayer=*/true);

    EXPECT_THAT(dns::partyp.ids(), ElementsAre(host.id, guest.id));
    EXPECT_FALSE(thePlayer().has(Flag::partyPaired));
    EXPECT_FALSE(outsider.has(Flag::partyIncident));
    EXPECT_TRUE(dns::didact);
    EXPECT_FALSE(dns::onparty);
}

// The plan consists of its type alone, without the cells a taunt needs. The failure reaches the
// caller, but the flag for a running party must be lowered on the way out.
TEST_F(PartyHolding, AFailureInAnIncidentEndsTheParty) {
    foretell({Event::tauntsGuest});
    EXPECT_THROW(hold(PartyKind::dowagerBirthday, {add().id}), Failure);
    EXPECT_FALSE(dns::onparty);
}

TEST_F(PartyHolding, AWeddingMarriesTheCoupleAndCostsThePlayerWhatSheHas) {
    person &host = add({.age = 50}), &groom = add(), &bride = addWoman(), &jilted = add();
    wed(groom, bride);
    // Both are waiting for their wedding as of now, and holding it resets the wait to 0.
    groom.waitm = bride.waitm = dns::time();
    bride.eff = 3000;
    setlove(jilted, bride.id, 70);
    // The gift is recorded as 200 while the player owns only 50. Her purse stops at 0 instead of
    // going below it, and a second event records that she could not afford the sum.
    root::setMoney(50);

    hold(PartyKind::wedding, {host.id, groom.id, bride.id}, {}, /*withPlayer=*/true);

    EXPECT_EQ(groom.par(), bride.id);
    EXPECT_EQ(groom.waitm, 0);
    EXPECT_EQ(timesRecorded(Event::cannotAffordWeddingMoney), 1);
    EXPECT_THAT(argumentsOf(Event::givesWeddingMoney),
                ElementsAre(Office::royalPrincess, Cast::player, groom.id, bride.id, 200));
    EXPECT_EQ(root::money(), 0);
    EXPECT_EQ(argumentsOf(Event::admirerGrievesAtWedding)[1], jilted.id);
    EXPECT_THAT(argumentsOf(Event::weddingNight), ElementsAre(groom.id, bride.id, 2, 0));
}

TEST_F(PartyHolding, APerformanceInPlaceOfAGiftIsJudgedOnceByItsRecipient) {
    // A choice of -1 is music and -2 is dance. An unskilled performance is scorned at loyalty 0
    // but music is indulged at 70, and a dance level of 100000 wins admiration without any
    // loyalty.
    const struct {
        int choice, playersLevel, loyalty, event;
    } cases[] = {
        {-1, 0, 0, Event::musicGiftScorned},
        {-1, 0, 70, Event::musicGiftIndulged},
        {-2, 0, 0, Event::danceGiftScorned},
        {-2, 100000, 0, Event::danceGiftAdmired},
    };
    for (const auto& [choice, playersLevel, loyalty, event] : cases) {
        person &host = add(), &honoured = add({.age = 60});
        honoured.sete(Skill::strategy, 500);
        setloyalty(honoured, Cast::player, loyalty);
        thePlayer().sete(Skill::dance, playersLevel);
        // The choice reaches the party through this named slot. It must read 0 again afterwards,
        // or the same performance would be offered once more at the next party.
        dns::ints.set("partygift0", choice);

        hold(PartyKind::jubilee, {host.id, honoured.id}, {}, /*withPlayer=*/true);

        // Each case expects a different event, so a count of 1 holds although all four parties are
        // recorded within the same test.
        ASSERT_EQ(timesRecorded(event), 1) << event;
        EXPECT_EQ(argumentsOf(event)[3], honoured.id);
        EXPECT_EQ(dns::ints["partygift0"], 0);
    }
}

TEST_F(PartyHolding, AtHerComingOfAgeEachFriendGivesOnceByInfluence) {
    const int host = add().id;
    // The influences lie around the steps of the scale: 299 gives 50, 300 gives 100, 2999 gives
    // 200 and 9000 gives 400, together 750. Every giver has both love and loyalty for the player,
    // so counting them once for each tie would double the sum.
    const std::pair<person*, int> givers[] = {{&add(), 299}, {&add(), 300}, {&add(), 2999}, {&add(), 9000}};
    for (const auto& [giver, influence] : givers) {
        setlove(*giver, Cast::player, 70);
        setloyalty(*giver, Cast::player, 70);
        giver->eff = influence;
    }
    root::setMoney(0);

    hold(PartyKind::hairpinRite, {host, Cast::player});

    EXPECT_EQ(root::money(), 50 + 100 + 200 + 400);
    EXPECT_TRUE(dns::didact);
}

TEST_F(PartyHolding, GrownEntertainersCountAsPresentAtTheGreatCelebrations) {
    const int singer = add({.job = Office::singer}).id;
    const int pupil = add({.age = 17, .job = Office::singingPupil}).id;
    // No party is held here. The function is asked directly, with the kind of party in the first
    // cell, and neither entertainer is seated. Changing that cell to a wedding is enough to make
    // the singer count as absent.
    dns::partycontent = {PartyKind::jubilee, add().id, 0, 0, 0};
    EXPECT_TRUE(dns::partypContains(singer, /*withhid=*/false));
    EXPECT_FALSE(dns::partypContains(pupil, /*withhid=*/false));
    dns::partycontent[0] = PartyKind::wedding;
    EXPECT_FALSE(dns::partypContains(singer, /*withhid=*/false));
}

} // namespace
