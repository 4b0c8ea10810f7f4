// The player's visits and outings, her household, and the offers that reach her.
#include "characters/kin.h"
#include "events/effects/rows.h"
#include "events/effects/steps.h"
#include "pending/offers.h"
#include "player/visits.h"
#include "state/calendar.h"
#include "state/screens.h"

namespace effects {
namespace {

/// How the host takes a visit of the player.
void visitRequestAnswered(const Effect& e) {
    const int host = e.arg(3), outcome = e.arg(4);
    using namespace VisitOutcome;
    screens().showact2tip(e.withoutParent());
    meet(host);
    switch (outcome) {
    case takenToParty: dns::ints.set("gotoparty", e.arg(7)); break;
    case bitterLover:
    case boldLoverPutOff:
    case shyLoverPutOff:
    case tooLate:
    case polite: ownLoyalty(host, player, +1, personal); break;
    case vengefulLover: love(host, player, +1); break;
    case boldLoverStays:
    case shyLoverStays:
        gratitude(host, +3);
        love(host, player, +3);
        break;
    case sharedHobby:
        gratitude(host, +6);
        mayGrowFond(host, player, +6);
        break;
    case pleasant:
        gratitude(host, +3);
        mayGrowFond(host, player, +3);
        break;
    case awkward: ownLoyalty(host, player, -1, mild); break;
    case expected: ownLoyalty(host, player, +6, personal); break;
    default: break;
    }
}

/// The player comes upon two people together.
void playerMeetsPair(const Effect& e) {
    const int first = e.known(3), second = e.known(5), kind = e.arg(6);
    if (inRange(kind, 3, 5)) {
        gratitude(second, +3);
        gratitude(first, +3);
        mayGrowFond(first, player, +3);
        mayGrowFond(second, player, +3);
    } else if (kind == 0) {
        infamy(second, +1);
    }
    meet(second, first);
}

/// Two of the player's household quarrel over her.
void playersAdmirersQuarrel(const Effect& e) {
    const int one = e.arg(3), other = e.arg(5);
    mutual(one, other, -5, mild);
}

/// The player takes a side.
void playersAdmirersQuarrelWithPlayer(const Effect& e) {
    const int one = e.arg(3), other = e.arg(5), side = e.arg(7);
    playersAdmirersQuarrel(e);
    meet(one, other);
    const int favoured = side == one ? one : other, slighted = side == one ? other : one;
    infamy(slighted, +3);
    gratitude(favoured, +6);
    love(favoured, player, +5);
    loyalty(slighted, player, -3, mildPersonal);
}

/// The player's spouse quarrels with one of her admirers.
void spouseQuarrelsWithAdmirer(const Effect& e) {
    const int spouse = e.arg(3), admirer = e.arg(5);
    mutual(spouse, admirer, -5, mild);
}

/// The player takes a side.
void spouseQuarrelsWithAdmirerWithPlayer(const Effect& e) {
    const int spouse = e.arg(3), admirer = e.arg(5), side = e.arg(7);
    spouseQuarrelsWithAdmirer(e);
    if (side != 0 && side != 1) return;
    const int favoured = side == 0 ? spouse : admirer, slighted = side == 0 ? admirer : spouse;
    loyalty(favoured, player, +6);
    loyalty(slighted, player, -5, mildPersonal);
    love(favoured, player, +5);
}

/// The player answers her attendant's longing.
void attendantLongsForPlayerWithPlayer(const Effect& e) {
    const int attendant = e.arg(3), rebuffed = e.arg(4);
    if (rebuffed != 0) {
        love(attendant, player, -10);
        return;
    }
    gratitude(attendant, +10);
    love(attendant, player, +10);
}

/// The player answers her attendant's confession.
void attendantConfidesWithPlayer(const Effect& e) {
    const int attendant = e.arg(3), rebuffed = e.arg(4);
    loyalty(attendant, player, rebuffed == 0 ? +10 : -1, personal);
    love(attendant, player, rebuffed == 0 ? +10 : -10);
}

/// The player looks in on her attendant's work.
void attendantAtWorkWithPlayer(const Effect& e) {
    const int attendant = e.arg(3), outcome = e.arg(4);
    if (outcome != 0) {
        loyalty(attendant, player, -5, mildPersonal);
        return;
    }
    gratitude(attendant, +5);
    if (who(attendant).onstar() == Star::beloved) love(attendant, player, +5);
}

/// The player takes someone condemned to servitude into her household.
void madeSlaveWithPlayer(const Effect& e) {
    const int bondservant = e.arg(2);
    employ(bondservant, player);
    who(bondservant).setJob(Office::servant);
    loyalty(bondservant, player, +12);
}

/// Moves to the capital for love of the player.
void movesNearPlayer(const Effect& e) {
    const int admirer = e.arg(3);
    e.move(admirer, Place::capital);
}

/// The player's steward reports to her spouse.
void stewardServesSpouse(const Effect& e) {
    const int steward = e.arg(3), spouse = e.arg(5);
    mutual(steward, spouse, +3);
}

/// The player goes through the accounts with her steward.
void stewardKeepsAccountsWithPlayer(const Effect& e) {
    const int steward = e.arg(3);
    gratitude(steward, +3);
}

/// The player's steward runs the household; kind 3 does her credit.
void stewardRunsHousehold(const Effect& e) {
    const int kind = e.arg(4);
    if (kind == 3) prestige(player, +1);
}

/// The player meets someone on an outing.
void firstMeeting(const Effect& e) {
    const int stranger = e.arg(4);
    loyalty(stranger, player, +3, mild);
    meet(stranger);
}

/// Sells an estate to a wealthy friend.
void sellsEstate(const Effect& e) {
    const int seller = e.arg(3), buyer = e.arg(6);
    mutual(seller, buyer, +5);
}

/// The player buys the estate.
void sellsEstateWithPlayer(const Effect& e) {
    const int seller = e.arg(3), price = e.arg(4);
    pay(price);
    meet(seller);
    loyalty(seller, player, +3);
    dns::ints.add(Holding::estates, 1);
}

/// Puts an estate up for sale.
void offersEstate(const Effect& e) {
    const int seller = e.arg(3), price = e.arg(4);
    root::sendestate(seller, price, dns::time() + tenDays);
}

/// Ruins a rival's trade.
void undercutsBusiness(const Effect& e) {
    const int merchant = e.arg(3), rival = e.arg(5);
    loyalty(rival, merchant, -10);
    if (rival == player)
        pay(drawInt(50, 300));
    else
        prestige(rival, -1);
}

/// The player saves the rival's trade.
void undercutsBusinessWithPlayer(const Effect& e) {
    const int merchant = e.arg(3), rival = e.arg(5);
    if (rival == player) return;
    loyalty(merchant, player, -5, mild);
    gratitude(rival, +12);
    loyalty(rival, merchant, -10, mild);
    mayGrowFond(rival, player, +10);
}

/// The awakened rival sees it coming.
void undercutsBusinessAwakened(const Effect& e) {
    const int merchant = e.arg(3), rival = e.arg(5);
    prestige(merchant, -1);
    loyalty(merchant, rival, -10);
}

/// A travelling merchant offers an item.
void merchantOffersItem(const Effect& e) {
    const int item = e.arg(2), price = e.arg(3), lastSlot = e.arg(4);
    root::addshopitem(item, price, lastSlot);
}

/// Invites the player on an outing.
void invitesPlayerOut(const Effect& e) {
    const int outing = e.arg(2), inviter = e.arg(3), party = e.arg(4);
    root::senddate({dns::time() + tenDays, outing, inviter, party});
}

/// The player is given a devoted servant.
void firstServantGiven(const Effect& e) {
    const int servant = e.arg(5), master = e.arg(7);
    setmaster(who(servant), master);
    meet(servant);
    setloyalty0(who(servant), player, 100);
    storyFlag(StoryMark::servantOpenerPlayed);
}

constexpr Row rows[] = {
    {Event::visitRequestAnswered, visitRequestAnswered},
    {Event::playerMeetsPair, playerMeetsPair},
    {Event::playersAdmirersQuarrel, playersAdmirersQuarrel},
    {withPlayer(Event::playersAdmirersQuarrel), playersAdmirersQuarrelWithPlayer},
    {Event::spouseQuarrelsWithAdmirer, spouseQuarrelsWithAdmirer},
    {withPlayer(Event::spouseQuarrelsWithAdmirer), spouseQuarrelsWithAdmirerWithPlayer},
    {withPlayer(Event::attendantLongsForPlayer), attendantLongsForPlayerWithPlayer},
    {withPlayer(Event::attendantConfides), attendantConfidesWithPlayer},
    {withPlayer(Event::attendantAtWork), attendantAtWorkWithPlayer},
    {withPlayer(Event::madeSlave), madeSlaveWithPlayer},
    {Event::movesNearPlayer, movesNearPlayer},
    {Event::stewardServesSpouse, stewardServesSpouse},
    {withPlayer(Event::stewardKeepsAccounts), stewardKeepsAccountsWithPlayer},
    {Event::stewardRunsHousehold, stewardRunsHousehold},
    {Event::firstMeeting, firstMeeting},
    {Event::sellsEstate, sellsEstate},
    {withPlayer(Event::sellsEstate), sellsEstateWithPlayer},
    {Event::offersEstate, offersEstate},
    {Event::undercutsBusiness, undercutsBusiness},
    {withPlayer(Event::undercutsBusiness), undercutsBusinessWithPlayer},
    {awakened(Event::undercutsBusiness), undercutsBusinessAwakened},
    {Event::merchantOffersItem, merchantOffersItem},
    {Event::invitesPlayerOut, invitesPlayerOut},
    {Event::firstServantGiven, firstServantGiven},
};

} // namespace

Rows playerRows() { return rows; }

} // namespace effects
