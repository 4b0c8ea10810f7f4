// The one whose party it is, in its incidents.
#include "parties/incidents.h"
#include "parties/party_fixture.h"

namespace {

using PartyHost = PartyFixture;

TEST_F(PartyHost, WinsNoPrizeAtTheirOwnParty) {
    // "Li Wei had a classic line for every forfeit, and Li Wei, the host, had the best of them written down".
    parties::Party party = seat(PartyKind::revel, {});
    person& host = who(party.presider.id);
    host.setAge(30);
    host.sete(Skill::literature, 500);
    dns::partyp.assign({host.id});
    parties::mainMoment(party);
    EXPECT_FALSE(recordedTypes().contains(Event::shinesInLetters));
}

TEST_F(PartyHost, IsNotPresentedAsAGuestsFriendAtTheirOwnParty) {
    // "sought out Li Wei to present a friend, wife Qiao Bizhen", at Qiao Bizhen's own banquet.
    parties::Party party = seat(PartyKind::revel, {});
    person& host = who(party.presider.id);
    person& introducer = add();
    person& guest = add();
    setloyalty0(introducer, guest.id, 50);
    setloyalty0(introducer, host.id, 50);
    guest.eff = 100;
    dns::partyp.assign({introducer.id, guest.id, host.id});
    alwaysByChance();
    parties::mayBeIntroduced(party, guest);
    EXPECT_FALSE(recordedTypes().contains(Event::introducesFriend));
}

} // namespace
