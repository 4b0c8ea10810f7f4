// Falling in love, courting, trysts and elopements.
#include "events/effects/rows.h"
#include "events/effects/steps.h"
#include "families/missing.h"
#include "offices/holders.h"

namespace effects {
namespace {

/// Spends an evening with a beloved entertainer.
void eveningAtMusicHouse(const Effect& e) {
    const int visitor = e.arg(3), entertainer = e.arg(5);
    fondness(entertainer, visitor, +10);
    loyalty(entertainer, visitor, +10);
    fondness(visitor, entertainer, +5);
    ownLoyalty(visitor, entertainer, +5);
    who(visitor).qingyinfangnum = who(visitor).qingyinfangnum + 1;
}

/// A wish to marry comes to nothing; one kind of refusal embitters the suitor.
void suitRefused(const Effect& e) {
    const int suitor = e.arg(3), obstacle = e.arg(6);
    if (obstacle == 3) infamy(suitor, +10);
}

/// Two lovers elope.
void elopes(const Effect& e) {
    const int one = e.arg(3), other = e.arg(5);
    dns::elop(one, other, e.number());
}

/// The player stops the elopement.
void elopesWithPlayer(const Effect& e) {
    const int one = e.arg(3), other = e.arg(5);
    meet(one, other);
    mark(one, Flag::elopementStopped);
    mark(other, Flag::elopementStopped);
    loyalty(one, player, -10, mild);
    loyalty(other, player, -10, mild);
}

/// Falls for someone met through the family.
void fallsForFamilyFriend(const Effect& e) {
    const int admirer = e.arg(3), beloved = e.arg(5);
    adore(admirer, beloved, +30);
}

/// An entertainer wins the heart of a poor listener.
void traderWinsCustomer(const Effect& e) {
    const int entertainer = e.arg(3), listener = e.arg(5);
    loyalty(listener, entertainer, +70);
    mayLove(listener, entertainer, +50);
}

/// The player wins the listener over first.
void traderWinsCustomerWithPlayer(const Effect& e) {
    const int listener = e.arg(5);
    meet(listener);
    gratitude(listener, +60);
    // Whoever falls for the player who won them over loves the player, not the entertainer she outshone.
    mayLove(listener, player, +50);
}

/// Falls for a general returning in triumph.
void smittenByVictor(const Effect& e) {
    const int admirer = e.arg(3), victor = e.arg(5), loyaltyGain = e.arg(6), loveGain = e.arg(7);
    love(admirer, victor, loveGain);
    loyalty(admirer, victor, loyaltyGain);
}

/// The player distracts the admirer.
void smittenByVictorWithPlayer(const Effect& e) {
    const int admirer = e.arg(3);
    meet(admirer);
}

/// An entertainer seeks out a beloved of humble means.
void entertainerMeetsBeloved(const Effect& e) {
    const int entertainer = e.arg(3), beloved = e.arg(5);
    loyalty(beloved, entertainer, +5);
    mayGrowFond(beloved, entertainer, +5);
}

/// An entertainer keeps a guest company.
void entertainerReceivesGuest(const Effect& e) {
    const int entertainer = e.arg(3), guest = e.arg(5);
    ownLoyalty(entertainer, guest, +5);
    loyalty(guest, entertainer, +5);
    mayGrowFond(entertainer, guest, +5);
    mayGrowFond(guest, entertainer, +5);
}

/// The player takes the guest's attention; the tenth time, the master of the music house takes notice.
void entertainerReceivesGuestWithPlayer(const Effect& e) {
    const int entertainer = e.arg(3), guest = e.arg(5);
    ownLoyalty(entertainer, player, -3);
    loyalty(guest, player, +3);
    mayGrowFond(guest, player, +5);
    dns::ints.add(Counter::guestsDrawnAtMusicHouse, 1);
    if (dns::ints[Counter::guestsDrawnAtMusicHouse] != 10) return;
    const int head = dns::rejobp(Office::musicHouseMaster);
    e.record(Event::musicHouseHeadTakesNotice, Office::musicHouseMaster, head);
    loyalty(head, player, +1);
}

/// The beloved turns an admirer away: the admirer is hurt a little and loves a little less.
void snubbedByBeloved(const Effect& e) {
    const int admirer = e.arg(3), beloved = e.arg(5);
    loyalty(admirer, beloved, -3, mild);
    love(admirer, beloved, -1);
}

/// A household entertainer performs for the master.
void entertainerServesMaster(const Effect& e) {
    const int entertainer = e.arg(3), master = e.arg(4);
    loyalty(entertainer, master, +10);
    loyalty(master, entertainer, drawInt(0, 10));
    mayGrowFond(master, entertainer, +10);
    mayGrowFond(entertainer, master, +10);
}

/// A household entertainer confesses love to the master.
void entertainerWoosMaster(const Effect& e) {
    const int entertainer = e.arg(3), master = e.arg(4), rebuffed = e.arg(5);
    if (rebuffed != 0) {
        loyalty(master, entertainer, -5);
        return;
    }
    loyalty(entertainer, master, +5);
    loyalty(master, entertainer, drawInt(0, 5));
    fondness(master, entertainer, +5);
    fondness(entertainer, master, +5);
}

/// Is helped out of a mishap.
void helpedInMishap(const Effect& e) {
    const int helped = e.arg(3), helper = e.arg(6), helpedFalls = e.arg(7), helperFalls = e.arg(8);
    loyalty(helped, helper, +30);
    loyalty(helper, helped, +15);
    if (helpedFalls == 1) {
        love(helped, helper, +60);
        loyalty(helped, helper, +50);
    }
    if (helperFalls == 1) {
        love(helper, helped, +60);
        loyalty(helper, helped, +50);
    }
}

/// The player is the one who helps.
void helpedInMishapWithPlayer(const Effect& e) {
    const int helped = e.arg(3);
    gratitude(helped, +6);
    meet(helped);
    if (fallsFor(helped, player)) {
        love(helped, player, +30);
        loyalty(helped, player, +30);
    }
}

/// A stranger just met loses their heart, when the record says so.
void strangerMayFall(const Effect& e, int stranger, int one) {
    if (e.arg(8) != 1) return;
    love(stranger, one, +60);
    loyalty(stranger, one, +30);
}

/// One of two strangers is smitten at their first meeting.
void smite(int one, int stranger) {
    loyalty(one, stranger, +70);
    loyalty(stranger, one, +30);
    love(one, stranger, +70);
}

/// A helper comes upon a stranger in trouble: helped, the two become friends; otherwise the helper is taken with the
/// stranger, or is ungracious and still thanked.
void comesToStrangersAid(const Effect& e) {
    const int helper = e.arg(3), stranger = e.arg(6), manner = e.arg(7);
    if (!inRange(manner, 0, 2)) return;
    if (manner == 0) {
        mutual(helper, stranger, +30);
    } else if (manner == 1) {
        smite(helper, stranger);
    } else {
        loyalty(helper, stranger, -10, mild);
        loyalty(stranger, helper, +30);
    }
    strangerMayFall(e, stranger, helper);
}

/// Makes an acquaintance on an outing.
void chanceAcquaintance(const Effect& e) {
    const int one = e.arg(3), stranger = e.arg(6), manner = e.arg(7);
    if (manner == 0) {
        mutual(one, stranger, +30);
    } else if (manner == 1) {
        smite(one, stranger);
        strangerMayFall(e, stranger, one);
    } else if (manner == 2) {
        loyalty(one, stranger, +30);
        loyalty(stranger, one, +5);
    }
}

/// The player takes the stranger's place in a chance meeting.
void playerIsTheStranger(const Effect& e) {
    const int one = e.arg(3);
    meet(one);
    loyalty(one, player, +3);
    if (fallsFor(one, player)) warm(one, player, +30);
}

/// A lover offers a keepsake; only a heart wholly given to another refuses it.
void makesLoveToken(const Effect& e) {
    const int lover = e.arg(2), beloved = e.arg(3);
    const int rival = belovedOf(beloved);
    if (rival != lover && rival != -1 && loveOf(beloved, rival) >= 100 && isUnmovedBy(beloved, lover)) {
        e.rebuff(beloved, lover);
        return;
    }
    loyalty(beloved, lover, +5);
    fondness(beloved, lover, +10);
    loveevend(who(lover), beloved, e.number());
}

/// The player outshines the keepsake.
void makesLoveTokenWithPlayer(const Effect& e) {
    const int lover = e.arg(2), beloved = e.arg(3);
    meet(lover, beloved);
    gratitude(beloved, +6);
    mayGrowFond(beloved, player, +6);
    loyalty(lover, player, -10, mild);
}

/// Writes to a distant beloved.
void writesLoveLetter(const Effect& e) {
    const int lover = e.arg(3), beloved = e.arg(5);
    warm(beloved, lover, +5);
    warm(lover, beloved, +5);
    loveevend(who(lover), beloved, e.number());
}

/// Two lovers have time together, and may conceive.
void tryst(int lover, int beloved, bool conceives) {
    adore(beloved, lover, +10);
    adore(lover, beloved, +10);
    if (!conceives) return;
    if (who(lover).par() == beloved && who(lover).waitm < 1)
        conceive(beloved, lover);
    else
        conceiveIllicitly(beloved, lover);
}

/// Lovers spend the night together.
void loversSpendNight(const Effect& e) {
    const int lover = e.arg(3), beloved = e.arg(5), conceives = e.arg(6);
    tryst(lover, beloved, conceives == 1);
}

/// The player keeps the two apart.
void loversSpendNightWithPlayer(const Effect& e) {
    const int lover = e.arg(3), beloved = e.arg(5);
    meet(beloved, lover);
    loyalty(beloved, player, -5, mild);
    loyalty(lover, player, -5, mild);
}

/// Lovers meet, openly or in secret.
void loversMeet(const Effect& e) {
    const int lover = e.arg(3), beloved = e.arg(5), conceives = e.arg(7);
    tryst(lover, beloved, conceives == 1);
}

/// The player breaks in on the meeting.
void loversMeetWithPlayer(const Effect& e) {
    const int lover = e.arg(3), beloved = e.arg(5), nearer = e.arg(8);
    meet(nearer);
    loyalty(lover, player, -5, mild);
    loyalty(beloved, player, -5, mild);
}

/// Absence cools the beloved's love.
void absenceCoolsLove(const Effect& e) {
    const int lover = e.arg(3), beloved = e.arg(5);
    love(beloved, lover, -5);
}

/// The player keeps the lonely one company.
void absenceCoolsLoveWithPlayer(const Effect& e) {
    const int lover = e.arg(3), beloved = e.arg(5);
    meet(beloved);
    gratitude(beloved, +6);
    if (fallsFor(beloved, player)) {
        love(beloved, lover, -5);
        love(beloved, player, +5);
    }
}

/// Tries to win the beloved from a rival.
void vieForBeloved(const Effect& e) {
    const int lover = e.arg(2), beloved = e.arg(3), rival = e.arg(4), succeeds = e.arg(5);
    if (succeeds != 1) return;
    loyalty(beloved, lover, +5);
    fondness(beloved, lover, +10);
    fondness(beloved, rival, -10);
}

/// Lovers pledge themselves to each other.
void loversPledge(const Effect& e) {
    const int lover = e.arg(3), beloved = e.arg(5);
    mark(lover, Flag::confided);
    mark(beloved, Flag::confided);
}

/// War makes an enemy of the beloved.
void warPartsLovers(const Effect& e) {
    const int lover = e.arg(3), beloved = e.arg(5);
    setlove(who(lover), beloved, 10);
    setloyalty0(who(lover), beloved, 10);
}

/// Broods over someone both loved and hated.
void loveTurnsBitter(const Effect& e) {
    const int lover = e.arg(3);
    infamy(lover, +5);
}

/// The player makes peace with an embittered lover, or talks one out of the love.
void loveTurnsBitterWithPlayer(const Effect& e) {
    const int lover = e.arg(3), beloved = e.arg(5);
    meet(lover);
    if (beloved == player) {
        infamy(lover, -30);
        setloyalty0(who(lover), player, 70);
    } else {
        setlove(who(lover), beloved, 69);
        loyalty(lover, player, +12);
    }
}

constexpr Row rows[] = {
    {Event::eveningAtMusicHouse, eveningAtMusicHouse},
    {Event::suitRefused, suitRefused},
    {Event::elopes, elopes},
    {withPlayer(Event::elopes), elopesWithPlayer},
    {Event::fallsForFamilyFriend, fallsForFamilyFriend},
    {Event::traderWinsCustomer, traderWinsCustomer},
    {withPlayer(Event::traderWinsCustomer), traderWinsCustomerWithPlayer},
    {Event::smittenByVictor, smittenByVictor},
    {withPlayer(Event::smittenByVictor), smittenByVictorWithPlayer},
    {Event::entertainerMeetsBeloved, entertainerMeetsBeloved},
    {Event::entertainerReceivesGuest, entertainerReceivesGuest},
    {withPlayer(Event::entertainerReceivesGuest), entertainerReceivesGuestWithPlayer},
    {Event::snubbedByBeloved, snubbedByBeloved},
    {Event::entertainerServesMaster, entertainerServesMaster},
    {Event::entertainerWoosMaster, entertainerWoosMaster},
    {Event::helpedInMishap, helpedInMishap},
    {withPlayer(Event::helpedInMishap), helpedInMishapWithPlayer},
    {Event::comesToStrangersAid, comesToStrangersAid},
    {Event::chanceAcquaintance, chanceAcquaintance},
    {withPlayer(Event::comesToStrangersAid), playerIsTheStranger},
    {withPlayer(Event::chanceAcquaintance), playerIsTheStranger},
    {Event::makesLoveToken, makesLoveToken},
    {withPlayer(Event::makesLoveToken), makesLoveTokenWithPlayer},
    {Event::writesLoveLetter, writesLoveLetter},
    {Event::loversSpendNight, loversSpendNight},
    {withPlayer(Event::loversSpendNight), loversSpendNightWithPlayer},
    {Event::loversMeet, loversMeet},
    {withPlayer(Event::loversMeet), loversMeetWithPlayer},
    {Event::absenceCoolsLove, absenceCoolsLove},
    {withPlayer(Event::absenceCoolsLove), absenceCoolsLoveWithPlayer},
    {Event::vieForBeloved, vieForBeloved},
    {Event::loversPledge, loversPledge},
    {Event::warPartsLovers, warPartsLovers},
    {Event::loveTurnsBitter, loveTurnsBitter},
    {withPlayer(Event::loveTurnsBitter), loveTurnsBitterWithPlayer},
};

} // namespace

Rows courtshipRows() { return rows; }

} // namespace effects
