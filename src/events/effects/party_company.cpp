// Parties planned and held, and the company that guests keep at them.
#include "events/effects/rows.h"
#include "events/effects/steps.h"
#include "parties/guests.h"
#include "parties/planning.h"
#include "state/calendar.h"

namespace effects {
namespace {

/// Plans a private feast at the host's place.
void planFeast(int slot, int host, int guest) {
    dns::addparty({slot, who(host).pos, PartyKind::privateFeast, host, guest});
}

/// Plans a private feast for a superior.
void plansFeastForSuperior(const Effect& e) {
    const int host = e.arg(3), guest = e.arg(5), slot = e.arg(6);
    planFeast(slot, host, guest);
}

/// A mentor plans a gathering to present the best apprentice.
void plansFeastForApprentice(const Effect& e) {
    const int mentor = e.arg(3), apprentice = e.arg(4), slot = e.arg(5);
    planFeast(slot, mentor, apprentice);
    mutual(mentor, apprentice, +5);
    prestige(apprentice, +1);
}

/// A host sets a party ten days ahead at home; a welcome names its guest of honour.
void plansParty(const Effect& e) {
    const int host = e.arg(3), kind = e.arg(4);
    Ints party{dns::time() + tenDays, who(host).pos, kind, host};
    if (kind == PartyKind::welcome) party.push_back(e.arg(5));
    dns::addparty(party);
}

/// A party does its host credit, binds the host to those it honours, and may be called extravagant.
void partyHeld(const Effect& e) {
    const int kind = e.arg(2), host = e.arg(4), honoured = e.arg(6);
    if (host == 0) return;
    if (kind != PartyKind::privateFeast) prestige(host, kind == PartyKind::flowerViewing ? +3 : +2);
    if (kind == PartyKind::welcome || kind == PartyKind::victory) prestige(honoured, +2);
    if (oneOf(kind, {PartyKind::welcome, PartyKind::wedding, PartyKind::jubilee, PartyKind::victory,
                     PartyKind::firstBirthday}))
        mutual(host, honoured, +10);
    if (kind == PartyKind::wedding) mutual(host, e.arg(8), +10);
    e.denounce(Offence::extravagance, host);
}

/// A guest admires the gift that another brought.
void noticesGift(const Effect& e) {
    const int giver = e.arg(3), guest = e.arg(8), falls = e.arg(9);
    loyalty(guest, giver, +10);
    if (giver == player) meet(guest);
    if (falls == 1) fondness(guest, giver, +5);
}

/// A guest applauds the player's performance.
void applaudsPerformance(const Effect& e) {
    const int performer = e.arg(3), guest = e.arg(9), falls = e.arg(11);
    loyalty(guest, performer, +10);
    if (performer == player) meet(guest);
    if (falls == 1) fondness(guest, performer, +5);
}

/// Falls for the guest who shone at a party.
void smittenByStarGuest(const Effect& e) {
    const int admirer = e.arg(3), star = e.arg(5), loyaltyGain = e.arg(7), loveGain = e.arg(8);
    pairOff(admirer);
    loyalty(admirer, star, loyaltyGain);
    love(admirer, star, loveGain);
}

/// Admires the guest who shone at a party.
void admiresStarGuest(const Effect& e) {
    const int admirer = e.arg(3), star = e.arg(5);
    loyalty(admirer, star, +5);
}

/// Two lovers slip away from a party.
void partyTryst(const Effect& e) {
    const int man = e.arg(3), woman = e.arg(5), conceives = e.arg(9);
    pairOff(man, woman);
    love(man, woman, +10);
    love(woman, man, +10);
    mutual(man, woman, +10);
    if (conceives == 1) conceiveIllicitly(man, woman);
}

/// A woman of the palace meets her lover during a feast.
void palaceFeastAffair(const Effect& e) {
    const int woman = e.known(3), lover = e.known(5), conceives = e.arg(6);
    involve(woman, lover);
    if (conceives == 1) conceiveIllicitly(woman, lover);
}

/// A servant carries a guest's note to the beloved.
void servantCarriesNote(const Effect& e) {
    const int sender = e.known(3), beloved = e.known(9), servant = e.known(7), outcome = e.arg(10);
    if (outcome != 0) return;
    warm(beloved, sender, +5);
    loyalty(beloved, servant, +3);
    mutual(sender, servant, +5);
}

/// The player stops the note.
void servantCarriesNoteWithPlayer(const Effect& e) {
    lookUp(e.arg(9));
    lookUp(e.arg(7));
    const int sender = e.known(3), outcome = e.arg(10);
    if (outcome == 0) loyalty(sender, player, -5, mild);
}

/// A servant is caught carrying a guest's note to the beloved.
void noteIntercepted(const Effect& e) {
    lookUp(e.arg(9));
    const int sender = e.known(3), servant = e.known(7), outcome = e.arg(10);
    mutual(sender, servant, -10, mild);
    e.sicken(servant);
    if (outcome != 0) return;
    const int finder = e.arg(11);
    loyalty(servant, finder, -30);
    loyalty(sender, finder, -30);
    prestige(sender, -1);
}

/// The player covers for the two.
void noteInterceptedWithPlayer(const Effect& e) {
    lookUp(e.arg(9));
    const int sender = e.known(3), servant = e.known(7);
    mutual(sender, servant, -5, mild);
    gratitude(sender, +12);
    gratitude(servant, +12);
    meet(sender, servant);
}

/// A guest helps a poor scholar at a party.
void helpsPoorGuest(const Effect& e) {
    const int helper = e.known(3), scholar = e.known(8), helperFalls = e.arg(9), scholarFalls = e.arg(10);
    if (helperFalls == 1) warm(helper, scholar, +10);
    if (scholarFalls == 1) warm(scholar, helper, +10);
}

/// The player helps the scholar with a coin.
void helpsPoorGuestWithPlayer(const Effect& e) {
    lookUp(e.arg(3));
    const int scholar = e.known(8);
    pay(1);
    if (loyaltyOf(scholar, player) >= -29) loyalty(scholar, player, +30);
    meet(scholar);
}

/// A couple go to the festival together.
void coupleAtFestival(const Effect& e) {
    const int one = e.known(3), other = e.known(5), outcome = e.arg(6);
    pairOff(other, one);
    if (outcome == 0) {
        mutual(one, other, +10);
        fondness(one, other, +10);
        fondness(other, one, +10);
    } else {
        adore(one, other, -3);
        adore(other, one, -3);
    }
}

/// The player takes one of the couple away.
void coupleAtFestivalWithPlayer(const Effect& e) {
    const int one = e.known(3), other = e.known(5), warms = e.arg(8);
    pairOff(one);
    meet(one);
    if (warms == 1) adore(one, player, +3);
    loyalty(other, one, -5, mild);
    love(other, one, -5);
}

/// A guest courts the beloved, who may still hold to another.
void courtsAtFestival(const Effect& e) {
    const int suitor = e.known(3), beloved = e.known(5), loveGrows = e.arg(6), displaces = e.arg(7), manner = e.arg(8);
    pairOff(suitor);
    loyalty(suitor, beloved, +5);
    love(suitor, beloved, +10);
    const bool ardent = manner == 1 || manner == 3;
    loyalty(beloved, suitor, ardent ? +10 : +5, personal);
    if (loveGrows == 1) addlove(who(beloved), suitor, ardent ? +30 : +15, {.lovecover = displaces == 1});
    const int rival = findlove(who(beloved), /*notleave=*/false);
    if (rival != -1 && rival != suitor && suitor != player && isUnmovedBy(beloved, suitor)) e.rebuff(beloved, suitor);
}

/// The player detains the suitor.
void courtsAtFestivalWithPlayer(const Effect& e) {
    lookUp(e.arg(5));
    const int suitor = e.known(3);
    pairOff(suitor);
}

/// Keeps the beloved company at an outing.
void strollsWithBeloved(const Effect& e) {
    const int suitor = e.known(3), beloved = e.known(8);
    pairOff(suitor);
    loyalty(suitor, beloved, +5);
    loyalty(beloved, suitor, +5, personal);
    fondness(suitor, beloved, +10);
    fondness(beloved, suitor, +10);
}

/// The player comes between the two.
void strollsWithBelovedWithPlayer(const Effect& e) {
    lookUp(e.arg(8));
    const int suitor = e.known(3), stepsIn = e.arg(9), warms = e.arg(10);
    pairOff(suitor);
    if (stepsIn != 1) return;
    if (warms == 1)
        fondness(suitor, player, +5);
    else
        loyalty(suitor, player, -5, mildPersonal);
    meet(suitor);
}

/// A guest openly courts the beloved, and a partner at the party sees it.
void showsLoveOpenly(const Effect& e) {
    const int suitor = e.known(3), beloved = e.known(8), partyKind = e.arg(4);
    pairOff(suitor);
    loyalty(suitor, beloved, +3);
    loyalty(beloved, suitor, +5, personal);
    fondness(suitor, beloved, +3);
    fondness(beloved, suitor, +3);
    if (partyKind == PartyKind::revel) return;
    const int partner = who(suitor).par();
    if (!dns::checklive(partner) || !dns::partypContains(partner, /*withhid=*/false) || partner == beloved) return;
    e.record(Event::partnerSeesFlirtation, suitor, who(suitor).waitm > 0 ? 1 : 0, partner, beloved);
    loyalty(partner, suitor, -5, mild);
    loyalty(partner, beloved, -10, mild);
    infamy(partner, +3);
}

/// The player draws the beloved away.
void showsLoveOpenlyWithPlayer(const Effect& e) {
    const int suitor = e.known(3), beloved = e.known(8);
    pairOff(suitor);
    meet(beloved);
    loyalty(suitor, player, -3, mild);
    loyalty(beloved, player, +3);
    mayGrowFond(beloved, player, +2);
}

/// A servant secretly writes the young master's poem.
void servantWritesPoem(const Effect& e) {
    const int master = e.arg(3), servant = e.arg(7);
    loyalty(master, servant, +10);
}

/// The player exposes the true author.
void servantWritesPoemWithPlayer(const Effect& e) {
    const int master = e.known(3), servant = e.known(7);
    meet(master, servant);
    loyalty(master, player, -30, personal);
    prestige(master, -5);
}

/// A guest falls in love at first sight.
void fallsForGuest(const Effect& e) {
    const int admirer = e.known(8), beloved = e.known(3);
    pairOff(admirer);
    loyalty(admirer, beloved, +20);
    love(admirer, beloved, +50);
    if (beloved == player) meet(admirer);
}

/// The player distracts the admirer.
void fallsForGuestWithPlayer(const Effect& e) {
    lookUp(e.arg(3));
    const int admirer = e.known(8);
    meet(admirer);
}

/// A guest's gift delights the hosts.
void givesFineGift(const Effect& e) {
    const int guest = e.arg(3), presider = e.arg(6), second = e.arg(7), third = e.arg(8);
    loyalty(presider, guest, +8);
    for (const int honoured : {second, third}) {
        if (dns::checklive(honoured)) loyalty(honoured, guest, +8);
    }
    prestige(guest, +1);
}

/// The player belittles the gift.
void givesFineGiftWithPlayer(const Effect& e) {
    const int guest = e.known(3), presider = e.known(6), second = e.arg(7), third = e.arg(8);
    prestige(guest, -1);
    loyalty(guest, player, -10);
    meet(guest, presider);
    for (const int honoured : {second, third}) {
        if (dns::checklive(honoured)) meet(honoured);
    }
}

/// Two young guests compete at arms.
void youthsCompete(const Effect& e) {
    const int one = e.known(3), other = e.known(5), winner = e.known(7);
    prestige(winner, +1);
    mutual(one, other, -5, mild);
}

/// The player calls the contest off.
void youthsCompeteWithPlayer(const Effect& e) {
    const int one = e.known(3), other = e.known(5);
    meet(one, other);
}

/// Two rivals compete at a party.
void rivalsCompete(const Effect& e) {
    const int one = e.known(3), other = e.known(8), winner = e.known(9), outcome = e.arg(10);
    if (outcome == 0) {
        mutual(one, other, +5);
    } else if (outcome == 1) {
        mutual(one, other, -5, mild);
    } else if (outcome == 2) {
        prestige(winner, +3);
        prestige(other, -1);
        loyalty(other, one, -20);
        loyalty(other, winner, -20);
        loyalty(one, winner, +10);
    }
    prestige(winner, +1);
}

/// The player calls the contest off.
void rivalsCompeteWithPlayer(const Effect& e) {
    const int one = e.known(3), other = e.known(8);
    meet(one, other);
}

/// A guest's manners win praise or scorn.
void mannersJudged(const Effect& e) {
    const int guest = e.arg(3), blunders = e.arg(7);
    prestige(guest, blunders == 0 ? +2 : -2);
}

/// The player steals the moment, or covers the blunder.
void mannersJudgedWithPlayer(const Effect& e) {
    const int guest = e.arg(3), blunders = e.arg(7);
    meet(guest);
    if (blunders == 0)
        loyalty(guest, player, -5, mildPersonal);
    else
        gratitude(guest, +12);
}

/// Two friends enjoy a talk at a party.
void friendsTalkAtParty(const Effect& e) {
    const int one = e.arg(3), other = e.arg(5);
    mutual(one, other, +5);
    if (other == player) meet(one);
}

/// The player joins the talk.
void friendsTalkAtPartyWithPlayer(const Effect& e) {
    lookUp(e.arg(5));
    const int one = e.known(3);
    loyalty(one, player, +3);
    meet(one);
}

/// Two guests of an age bicker.
void peersBicker(const Effect& e) {
    const int one = e.arg(3), other = e.arg(5);
    mutual(one, other, -5);
}

/// The player makes peace.
void peersBickerWithPlayer(const Effect& e) {
    const int one = e.known(3), other = e.known(5);
    for (const int guest : {one, other}) {
        loyalty(guest, player, +3);
        meet(guest);
    }
}

/// Makes a new acquaintance at a party.
void meetsStranger(const Effect& e) {
    const int guest = e.arg(3), stranger = e.arg(8);
    mutual(guest, stranger, +5);
}

/// The player makes the acquaintance instead.
void meetsStrangerWithPlayer(const Effect& e) {
    lookUp(e.arg(8));
    const int guest = e.known(3);
    loyalty(guest, player, +3);
    meet(guest);
}

/// A guest introduces one friend to another.
void introducesFriend(const Effect& e) {
    const int introduced = e.known(8), newcomer = e.known(10), introducer = e.known(3);
    mutual(newcomer, introduced, +5);
    loyalty(newcomer, introducer, +5);
}

/// The player is introduced instead.
void introducesFriendWithPlayer(const Effect& e) {
    const int introduced = e.arg(8);
    meet(introduced);
    loyalty(introduced, player, +3);
}

/// Falls for an entertainer at a party.
void smittenWithEntertainer(const Effect& e) {
    const int guest = e.arg(3), entertainer = e.arg(8);
    ownLoyalty(guest, entertainer, +30);
    pairOff(guest);
    love(guest, entertainer, +70);
}

/// The player calls the entertainer over.
void smittenWithEntertainerWithPlayer(const Effect& e) {
    const int entertainer = e.arg(8);
    meet(entertainer);
}

/// Falls in love at a party.
void smittenAtParty(const Effect& e) {
    const int guest = e.arg(3), beloved = e.arg(8);
    loyalty(guest, beloved, +50);
    love(guest, beloved, +70);
}

/// Two guests are drawn together; one who had set their heart on the other wins it outright.
void drawnTogetherAtParty(const Effect& e) {
    const int guest = e.arg(3), other = e.arg(5);
    // Winning a heart outright is a romance, so it happens only between adults; with a minor the gains stay those chosen.
    if (who(other).target == guest && bothAdults(guest, other)) {
        mark(other, Flag::wonTarget);
        adore(guest, other, +70);
        pairOff(guest, other);
        return;
    }
    loyalty(guest, other, e.arg(6));
    love(guest, other, e.arg(7));
}

/// The player leads the guest away from the party.
void drawnTogetherAtPartyWithPlayer(const Effect& e) {
    const int guest = e.arg(3);
    dns::partyp.remove(guest);
}

/// An admirer comes to a party for the player's sake.
void admirerComesToParty(const Effect& e) {
    const int admirer = e.arg(3);
    dns::partyp.push_back(admirer);
}

/// Records a scene around the admirer who keeps the player company.
template <class... Args>
void recordScene(const Effect& e, int type, const Args&... more) {
    e.record(type, titled(e.arg(3)), Office::royalPrincess, player, e.arg(6), e.arg(7), e.arg(8), more...);
}

/// A guest sees the player with her lover; true when it comes to a scene.
bool catchesSight(const Effect& e, int guest, int lover) {
    if (inLove(guest, player) && guest != lover && chance(0.3f)) {
        const bool dares = who(guest).par() == player || who(guest).eff > who(player).eff;
        recordScene(e, Event::admirerWatchedByGuest, titled(guest), dares ? 0 : 1);
        meetQuietly(guest);
        infamy(guest, +30);
        loyalty(guest, player, -10, mild);
        loyalty(guest, lover, -30);
        love(guest, player, -5);
        unmark(guest, Flag::slotMark);
        return true;
    }
    if (!chance(0.1f) || !isAdult(guest) || guest == lover) return false;
    meetQuietly(guest);
    if (fallsFor(guest, player) && chance(0.1f)) {
        recordScene(e, Event::admirerWatchedByGuest, titled(guest), 2);
        loyalty(guest, lover, -5, mild);
        love(guest, player, +30);
    } else {
        recordScene(e, Event::admirerWatchedByGuest, titled(guest), 3);
        loyalty(guest, player, -5, mild);
        loyalty(guest, lover, -5, mild);
    }
    return true;
}

/// Another admirer of the player takes offence; true when it comes to a scene.
bool collides(const Effect& e, int guest, int admirer) {
    if (!inLove(guest, player) || !chance(0.3f)) return false;
    recordScene(e, Event::admirersCollide, titled(guest), oneOf(who(guest).cha(), {0, 1}) ? 0 : 1);
    infamy(guest, +5);
    loyalty(guest, admirer, -10, mild);
    return true;
}

/// The player welcomes the admirer, which other guests may take amiss.
void admirerComesToPartyWithPlayer(const Effect& e) {
    const int admirer = e.arg(3);
    dns::partyp.push_back(admirer);
    loyalty(admirer, player, +6);
    love(admirer, player, +8);
    meetQuietly(admirer);
    const Ints guests = dns::partyp.ids();
    if (has(admirer, Flag::playersLover) && chance(0.1f)) {
        for (const int guest : guests) {
            if (catchesSight(e, guest, admirer)) return;
        }
    } else if (chance(0.2f)) {
        for (const int guest : guests) {
            if (collides(e, guest, admirer)) return;
        }
    } else {
        recordScene(e, Event::admirerAttendsPlayer, loyaltyOf(admirer, player) < 1 ? 1 : 0);
    }
}

constexpr Row rows[] = {
    {Event::plansFeastForSuperior, plansFeastForSuperior},
    {Event::plansFeastForApprentice, plansFeastForApprentice},
    {Event::plansParty, plansParty},
    {Event::partyHeld, partyHeld},
    {Event::noticesGift, noticesGift},
    {Event::applaudsPerformance, applaudsPerformance},
    {Event::smittenByStarGuest, smittenByStarGuest},
    {Event::admiresStarGuest, admiresStarGuest},
    {Event::partyTryst, partyTryst},
    {Event::palaceFeastAffair, palaceFeastAffair},
    {Event::servantCarriesNote, servantCarriesNote},
    {withPlayer(Event::servantCarriesNote), servantCarriesNoteWithPlayer},
    {Event::noteIntercepted, noteIntercepted},
    {withPlayer(Event::noteIntercepted), noteInterceptedWithPlayer},
    {Event::helpsPoorGuest, helpsPoorGuest},
    {withPlayer(Event::helpsPoorGuest), helpsPoorGuestWithPlayer},
    {Event::coupleAtFestival, coupleAtFestival},
    {withPlayer(Event::coupleAtFestival), coupleAtFestivalWithPlayer},
    {Event::courtsAtFestival, courtsAtFestival},
    {withPlayer(Event::courtsAtFestival), courtsAtFestivalWithPlayer},
    {Event::strollsWithBeloved, strollsWithBeloved},
    {withPlayer(Event::strollsWithBeloved), strollsWithBelovedWithPlayer},
    {Event::showsLoveOpenly, showsLoveOpenly},
    {withPlayer(Event::showsLoveOpenly), showsLoveOpenlyWithPlayer},
    {Event::servantWritesPoem, servantWritesPoem},
    {withPlayer(Event::servantWritesPoem), servantWritesPoemWithPlayer},
    {Event::fallsForGuest, fallsForGuest},
    {withPlayer(Event::fallsForGuest), fallsForGuestWithPlayer},
    {Event::givesFineGift, givesFineGift},
    {withPlayer(Event::givesFineGift), givesFineGiftWithPlayer},
    {Event::youthsCompete, youthsCompete},
    {withPlayer(Event::youthsCompete), youthsCompeteWithPlayer},
    {Event::rivalsCompete, rivalsCompete},
    {withPlayer(Event::rivalsCompete), rivalsCompeteWithPlayer},
    {Event::mannersJudged, mannersJudged},
    {withPlayer(Event::mannersJudged), mannersJudgedWithPlayer},
    {Event::friendsTalkAtParty, friendsTalkAtParty},
    {withPlayer(Event::friendsTalkAtParty), friendsTalkAtPartyWithPlayer},
    {Event::peersBicker, peersBicker},
    {withPlayer(Event::peersBicker), peersBickerWithPlayer},
    {Event::meetsStranger, meetsStranger},
    {withPlayer(Event::meetsStranger), meetsStrangerWithPlayer},
    {Event::introducesFriend, introducesFriend},
    {withPlayer(Event::introducesFriend), introducesFriendWithPlayer},
    {Event::smittenWithEntertainer, smittenWithEntertainer},
    {withPlayer(Event::smittenWithEntertainer), smittenWithEntertainerWithPlayer},
    {Event::smittenAtParty, smittenAtParty},
    {Event::drawnTogetherAtParty, drawnTogetherAtParty},
    {withPlayer(Event::drawnTogetherAtParty), drawnTogetherAtPartyWithPlayer},
    {Event::admirerComesToParty, admirerComesToParty},
    {withPlayer(Event::admirerComesToParty), admirerComesToPartyWithPlayer},
};

} // namespace

Rows partyCompanyRows() { return rows; }

} // namespace effects
