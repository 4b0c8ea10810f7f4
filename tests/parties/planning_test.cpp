// Planning a party, calling it off, and who is asked to it.
#include "parties/invitations.h"
#include "parties/party_fixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Plans parties in a small world and checks what planning, clearing and removal leave in the
// shared stores. A party's key ties these together: its record, its guest list, its gift and the
// pending invitation that names the key as first argument. Where a party is to be called off,
// people are changed after it is planned, because the clearing pass judges them as they are then.
class PartyPlanning : public PartyFixture {
protected:
    // Matches on the key alone, so an invitation left over from an earlier party with the same key
    // would count as well.
    static bool isInvitedTo(int key) {
        for (const auto& [number, entry] : dns::prehis) {
            if ((*entry)[PendingCell::type] == Event::partyInvitation && (*entry)[PendingCell::firstArgument] == key)
                return true;
        }
        return false;
    }
    static int plan(int kind, const Ints& named = {}, int place = Place::capital) {
        Ints party{dns::time() + 30, place, kind};
        party.append(named);
        return dns::addparty(party);
    }
};

// The first party gets key 0, the second 1. Another poetry party in the same slot is refused with
// -1 although its host is a different person. Once key 0 is freed the revel takes it, so
// invitation, gift and guest list must go with the old party or the revel would inherit them.
TEST_F(PartyPlanning, AHostedPartyIsPlannedOnceAndAFreedKeyStartsClean) {
    const int host = add().id;
    EXPECT_EQ(plan(PartyKind::loversFestival), 0);
    EXPECT_EQ(plan(PartyKind::poetry, {host}), 1);
    EXPECT_EQ(plan(PartyKind::poetry, {add().id}), -1);
    ASSERT_TRUE(isInvitedTo(0));
    dns::ints.set("partygift0", 5);
    dns::partiesp.set(0, {host});

    dns::removepreparties(0);

    EXPECT_EQ(plan(PartyKind::revel, {host}), 0);
    EXPECT_FALSE(isInvitedTo(0));
    EXPECT_EQ(dns::ints["partygift0"], 0);
    EXPECT_FALSE(dns::partiesp.contains(0));
}

TEST_F(PartyPlanning, AFailedInvitationStillAnswersThePartysOwnKey) {
    plan(PartyKind::newYear);
    EXPECT_EQ(plan(PartyKind::poetry, {/*unknown host*/ 9000}), 1);
    EXPECT_TRUE(dns::preparties.contains(1));
}

// Loyalty of 51 is enough without influence, 50 is not, and 31 is enough with influence 1001. The
// mighty one is made last because adding anyone later would recompute that influence.
TEST_F(PartyPlanning, ThePlayerIsInvitedByThoseWhoLikeHer) {
    const auto fondOfHer = [](int loyalty, int influence) {
        person& p = add();
        setloyalty(p, Cast::player, loyalty);
        p.eff = influence;
        return p.id;
    };
    const int fond = fondOfHer(51, 0), cool = fondOfHer(50, 1000), mighty = fondOfHer(31, 1001);
    const struct {
        int kind;
        Ints named;
        int place;
        bool invited;
    } cases[] = {
        {PartyKind::newYear, {}, Place::capital, false},
        {PartyKind::poetry, {fond}, Place::capital, true},
        {PartyKind::poetry, {cool}, Place::capital, false},
        {PartyKind::poetry, {mighty}, Place::capital, true},
        {PartyKind::poetry, {fond}, Place::lastProvince, false},
        {PartyKind::jubilee, {cool, fond}, Place::capital, true},
        {PartyKind::hairpinRite, {fond, Cast::player}, Place::capital, false},
        {PartyKind::privateFeast, {fond, Cast::player}, Place::capital, true},
        {PartyKind::privateFeast, {fond, cool}, Place::capital, false},
    };
    for (const auto& [kind, named, place, invited] : cases) {
        const int key = plan(kind, named, place);
        EXPECT_EQ(isInvitedTo(key), invited) << "kind " << kind << ' ' << testing::PrintToString(named);
        // Frees the kind for the next case; otherwise the second poetry party would be refused
        // with -1.
        dns::removepreparties(key);
    }
}

TEST_F(PartyPlanning, APartyLastsUntilItsSlotIsOver) {
    dns::addparty(partyNow(PartyKind::newYear));
    dns::addparty({dns::time() - 1, Place::capital, PartyKind::newYear});
    dns::prepartyclear();
    EXPECT_THAT(dns::preparties.keys(), ElementsAre(0));
    EXPECT_THAT(recordedTypes(), IsEmpty());
}

// The bride's leaving also ends the match, so the groom has no partner (-1) afterwards, while the
// death of the person named for the funeral is no reason to call it off.
TEST_F(PartyPlanning, AMissingBrideCallsOffTheWeddingButAFuneralStaysPlanned) {
    person &host = add(), &groom = add(), &bride = addWoman();
    wed(groom, bride);
    groom.waitm = bride.waitm = dns::time() + 30;
    plan(PartyKind::wedding, {host.id, groom.id, bride.id});
    person& deceased = add();
    const int funeral = plan(PartyKind::funeral, {host.id, deceased.id});
    deceased.live = false;
    bride.setLeave(true);

    dns::prepartyclear();

    EXPECT_THAT(dns::preparties.keys(), ElementsAre(funeral));
    EXPECT_THAT(argumentsOf(Event::partyCalledOff),
                ElementsAre(bride.id, 2, PartyKind::wedding, host.id, groom.id, bride.id));
    EXPECT_EQ(groom.par(), -1);
}

TEST_F(PartyPlanning, OnlyCloseFriendsBringTheirOwnAndServantsComeLast) {
    const auto befriend = [](person& p, int given, int returned, PersonSketch sketch = {}) -> person& {
        person& other = add(sketch);
        setloyalty(p, other.id, given);
        setloyalty(other, p.id, returned);
        return other;
    };
    person& host = add();
    person &close = befriend(host, 45, 45), &distant = befriend(host, 45, 44);
    const person& brought = befriend(close, 45, 0);
    befriend(distant, 45, 45);
    // From here to the sick friend each one fails a single condition: 44 given is one short
    // however much is returned, -1 returned is below zero, and the others are kept away by age,
    // place, mourning or sickness.
    befriend(host, 44, 90);
    befriend(host, 90, -1);
    befriend(host, 90, 0, {.age = 37});
    befriend(host, 90, 0, {.pos = Place::lastProvince});
    befriend(host, 90, 0).mourning = 5;
    befriend(host, 90, 0).addtag(Tag::sick);
    for (const int id : {Cast::player, Cast::ruler}) setloyalty(host, id, 90);
    const person& servant = add({.job = Office::servant});
    host.employee.add(servant.id);

    EXPECT_THAT(dns::cpartyp(partyNow(PartyKind::poetry, {host.id})),
                ElementsAre(host.id, close.id, brought.id, distant.id, servant.id));
}

} // namespace
