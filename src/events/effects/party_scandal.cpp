// Taunts, quarrels and couples compromised at parties.
#include <algorithm>

#include "characters/kin.h"
#include "characters/marriage.h"
#include "events/effects/rows.h"
#include "events/effects/steps.h"
#include "families/heads.h"
#include "offices/trials.h"
#include "parties/guests.h"
#include "state/calendar.h"

namespace effects {
namespace {

/// Takes guests out of the running pass over the party.
void choose(std::initializer_list<int> guests) {
    for (const int guest : guests) mark(guest, Flag::partyChosen);
}

bool areSiblings(int one, int other) {
    return (who(one).mo != -1 && who(one).mo == who(other).mo) || (who(one).fa != -1 && who(one).fa == who(other).fa);
}

/// Whether two who were compromised can mend it by marrying.
bool mayMarry(int one, int other) {
    return canmarry(who(one)) && canmarry(who(other)) && checkcanlove(who(one), other);
}

/// A guest taunts another, and a third steps in.
void tauntAnswered(const Effect& e) {
    const int taunter = e.arg(3), victim = e.arg(8), defender = e.arg(10);
    loyalty(taunter, victim, -5);
    loyalty(taunter, defender, -5);
    loyalty(victim, taunter, -10, personal);
    loyalty(defender, taunter, -5);
    loyalty(victim, defender, +10, personal);
    if (checkcanlove(who(victim), defender)) love(victim, defender, +5);
    if (taunter == player) {
        meet(victim, defender);
    } else if (victim == player) {
        meetQuietly(taunter);
        meet(defender);
    } else if (defender == player) {
        meet(victim);
        meetQuietly(taunter);
    }
    choose({taunter, victim, defender});
}

/// The player holds the defender back.
void tauntAnsweredWithPlayer(const Effect& e) {
    const int taunter = e.arg(3), victim = e.arg(8), defender = e.arg(10);
    if (victim != player) {
        loyalty(taunter, victim, -5);
        loyalty(victim, taunter, -10);
        prestige(victim, -1);
        if (taunter == player) meet(victim);
    }
    choose({taunter, victim, defender});
}

/// A guest taunts another.
void tauntsGuest(const Effect& e) {
    const int taunter = e.arg(3), victim = e.arg(8);
    loyalty(taunter, victim, -5);
    loyalty(victim, taunter, -10, personal);
    prestige(victim, -1);
    if (taunter == player) meet(victim);
    if (victim == player) meetQuietly(taunter);
    choose({taunter, victim});
}

/// The player defends the victim, or avoids a quarrel of her own.
void tauntsGuestWithPlayer(const Effect& e) {
    const int taunter = e.arg(3), victim = e.arg(8);
    if (taunter == player) {
        meet(victim);
    } else if (victim != player) {
        loyalty(taunter, victim, -5);
        loyalty(taunter, player, -5);
        loyalty(victim, taunter, -10);
        loyalty(player, taunter, -5);
        gratitude(victim, +10);
        mayLove(victim, player, +5);
        meet(taunter, victim);
    }
    choose({taunter, victim});
}

/// A guest takes out a grudge on another's servant.
void strikesRivalsServant(const Effect& e) {
    const int guest = e.arg(3), rival = e.arg(8), servant = e.arg(9), outcome = e.arg(10);
    loyalty(guest, rival, -10, mild);
    loyalty(rival, guest, -5, mild);
    e.sicken(servant);
    if (outcome != 2) return;
    const int onlooker = e.arg(12);
    prestige(guest, -1);
    if (fallsFor(onlooker, guest)) {
        loyalty(onlooker, guest, +5);
        fondness(onlooker, guest, +10);
    }
    loyalty(guest, onlooker, -20, mild);
    if (playerLooksOn({guest, rival, servant, onlooker}))
        e.record(Event::witnessesRecognition, titled(guest), titled(onlooker), e.arg(4), e.arg(5), e.arg(6), 2);
}

/// The player settles the matter.
void strikesRivalsServantWithPlayer(const Effect& e) {
    const int rival = e.arg(8);
    loyalty(rival, player, -3);
    meet(rival);
    prestige(player, +1);
}

/// Two enemies quarrel at a party.
void rivalsQuarrel(const Effect& e) {
    const int one = e.known(3), other = e.known(8), kind = e.arg(9);
    if (kind == 0 || kind == 2) {
        loyalty(one, other, -5, mild);
        loyalty(other, one, -10);
        infamy(other, kind == 0 ? +3 : +5);
    } else if (kind == 1) {
        mutual(one, other, -10);
        prestige(one, -1);
        prestige(other, -1);
        e.familyPetitions(Offence::brawling, one, other);
        e.familyPetitions(Offence::brawling, other, one);
    } else if (kind == 4) {
        const int servant = e.arg(10);
        e.sicken(servant);
        loyalty(servant, one, -30);
        loyalty(other, one, -10);
    }
}

/// The player breaks up the quarrel.
void rivalsQuarrelWithPlayer(const Effect& e) {
    const int one = e.known(3), other = e.known(8), kind = e.arg(9);
    if (kind == 3) {
        prestige(one, -1);
        loyalty(one, player, -10);
    }
    mutual(one, other, -5, mild);
    meet(one, other);
    if (kind != 3) loyalty(other, player, +3);
}

/// Guests who love the player are stricken to see her in other arms: all who were foretold to be, others by chance.
void strikePlayersAdmirers(const Effect& e, int rescuer) {
    int foretold = 0;
    for (const int guest : dns::partyp.ids()) {
        if (guest == rescuer || !inLove(guest, player)) continue;
        const int key = dns::checkhistory0(eventList(Event::heartsickOverPlayer, 0, guest), /*inparty=*/false, 0);
        if (key != -1) {
            const int fallsIll = planArg(key, 4);
            const int offset = dns::setprehiend(key);
            e.record(Event::heartsickOverPlayer + offset, titled(guest), fallsIll);
            ++foretold;
        } else if (foretold <= 5 && chance(0.5f)) {
            const int fallsIll = chance(0.1f) ? 1 : 0;
            e.record(Event::heartsickOverPlayer, titled(guest), fallsIll);
        }
    }
}

/// A woman pulled from the pond is promised to her rescuer if she can be, and else loses face.
void settleHonour(const Effect& e, int woman, int man) {
    if (woman == player) {
        if (man != Cast::attendant) recordUnder(e.parent(), Event::attendantSavesPlayer, Cast::attendant);
    } else if (mayMarry(woman, man) && !areSiblings(woman, man)) {
        recordUnder(e.parent(), Event::betrothedToRescuer, woman, man);
        e.betroth(man, woman, MatchLove::raised);
    } else {
        recordUnder(e.parent(), Event::reputationCompromised, woman);
        prestige(woman, -10);
        loyalty(woman, man, +30);
    }
}

/// A guest who loves the player is stricken to see her with another.
void heartsickOverPlayer(const Effect& e) {
    const int guest = e.arg(3), fallsIll = e.arg(4);
    involve(guest);
    if (fallsIll == 1) e.catchChill(guest);
}

/// A man pulls a woman from the pond at a party, which compromises her.
void rescuedFromPond(const Effect& e) {
    const int man = e.arg(3), woman = e.arg(8), rival = e.arg(13);
    involve(woman, man);
    loyalty(woman, man, e.arg(9), {.canheat = e.arg(10) == 1});
    loyalty(man, woman, e.arg(11), {.canheat = e.arg(12) == 1});
    if (e.arg(14) == 1) {
        // The woman turns against the rival who pushed her in, the person behind the deed, not her title.
        loyalty(woman, rival, -50);
        e.familyPetitions(Offence::murder, woman, rival);
    }
    if (e.arg(15) == 1) e.catchChill(woman);
    if (e.arg(16) == 1) e.catchChill(man);
    if (woman == player) strikePlayersAdmirers(e, man);
    settleHonour(e, woman, man);
    e.embarrassHost(Upset::fallIntoPond);
    if (playerLooksOn({woman, man}))
        e.record(Event::witnessesPartyMishap, titled(woman), titled(man), e.arg(4), e.arg(5), e.arg(6));
}

/// The player keeps the woman from falling in.
void rescuedFromPondWithPlayer(const Effect& e) {
    const int woman = e.arg(8), rival = e.arg(13);
    prestige(player, +1);
    if (woman != player) gratitude(woman, +30);
    if (rival == -1) return;
    prestige(rival, -30);
    loyalty(woman, rival, -50);
    e.familyPetitions(Offence::murder, woman, rival);
    loyalty(rival, player, -5);
}

/// The awakened woman keeps away from the water.
void rescuedFromPondAwakened(const Effect& e) {
    const int woman = e.arg(8), rival = e.arg(13);
    if (rival == -1) return;
    mutual(woman, rival, -50);
    prestige(rival, -10);
}

/// An awakened friend keeps the woman from falling in.
void rescuedFromPondAwakenedOther(const Effect& e) {
    const int woman = e.arg(8), rival = e.arg(13), helper = e.arg(17);
    rescuedFromPondAwakened(e);
    if (rival != -1) loyalty(rival, helper, -30);
    prestige(helper, +3);
    loyalty(woman, helper, +30, personal);
}

/// The trap is sprung: the two are caught together.
void schemerSetsTrap(const Effect& e) {
    e.record(Event::coupleCaught, e.arg(7), e.arg(8), e.arg(9), e.arg(10), e.arg(2), e.arg(3), e.arg(4), e.arg(11));
}

/// A schemer who was caught is jailed for ten days.
void jailSchemer(int schemer, int victim) {
    prestige(schemer, -10);
    who(schemer).setJailtime(std::max(who(schemer).jailtime(), dns::time() + tenDays));
    loyalty(victim, schemer, -50);
}

/// The victim's family may take the matter up with the head of the schemer's.
void accuseSchemer(const Effect& e, int schemer, int victim) {
    if (dns::getbigboss(schemer) != schemer) e.familyPetitions(Offence::misconduct, victim, schemer);
}

/// The player uncovers the trap.
void schemerSetsTrapWithPlayer(const Effect& e) {
    const int schemer = e.arg(6), victim = e.arg(8);
    meetQuietly(schemer);
    meet(victim);
    prestige(player, +1);
    jailSchemer(schemer, victim);
    loyalty(schemer, player, -50);
    gratitude(victim, +30);
    accuseSchemer(e, schemer, victim);
}

/// Someone awakened uncovers the trap.
void schemerSetsTrapAwakened(const Effect& e) {
    const int schemer = e.arg(6), victim = e.arg(8), helper = e.arg(14);
    prestige(helper, +3);
    jailSchemer(schemer, victim);
    loyalty(schemer, helper, -50);
    if (helper != victim) loyalty(victim, helper, +50);
    accuseSchemer(e, schemer, victim);
}

/// Being found out draws a staunch lover closer, and cools any other.
void testLove(const Effect& e, int lover, int beloved) {
    if (who(lover).blacknum <= 49 && who(lover).cha() == 1) {
        love(lover, beloved, +10);
    } else {
        love(lover, beloved, -10);
        e.record(Event::shamedByScandal, lover);
    }
}

/// One who was caught with someone not loved blames them for it.
void blameForShame(const Effect& e, int shamed, int other) {
    e.record(Event::blamesOtherForScandal, shamed, other);
    love(shamed, other, -30);
    loyalty(shamed, other, -50);
}

/// A monk or nun caught in an affair is put out of the order.
void defrock(const Effect& e, int id) {
    if (who(id).job() != Office::monk) return;
    who(id).setJob(Office::none);
    prestige(id, -70);
    e.record(Event::leavesMonkhood, id);
}

/// Of a couple raised in one family, the foster child is struck from its register.
void partFosterSiblings(const Effect& e, int one, int other) {
    if (!areSiblings(one, other)) return;
    const bool manIsYounger =
        (isMale(one) && isoldthan(who(other), one)) || (isMale(other) && isoldthan(who(one), other));
    const int father = getfa(who(one));
    for (const int child : {one, other}) {
        if (!has(child, Tag::adopted)) continue;
        e.record(Event::fosterChildLeavesRegister,
                 manIsYounger ? Relation::elderSisterAndBrother : Relation::elderBrotherAndSister, father, child);
        who(child).removetag21(/*addblack=*/true);
        return;
    }
}

/// What the world makes of a couple caught at a party.
void exposeCouple(const Effect& e, int one, int other) {
    e.denounce(Offence::misconduct, one);
    e.denounce(Offence::misconduct, other);
    e.revealAffair(one, other);
    defrock(e, one);
    defrock(e, other);
    partFosterSiblings(e, one, other);
    if (mayMarry(one, other)) {
        e.record(Event::betrothedToSaveFace, one, other);
        e.betroth(one, other, MatchLove::raised);
    }
    e.embarrassHost(Upset::coupleCaught);
}

/// Two guests are caught alone together.
void coupleCaught(const Effect& e) {
    const int one = e.arg(3), other = e.arg(5);
    prestige(one, -10);
    prestige(other, -10);
    if (!inLove(one, other)) {
        blameForShame(e, one, other);
    } else if (!inLove(other, one)) {
        blameForShame(e, other, one);
    } else {
        testLove(e, one, other);
        testLove(e, other, one);
    }
    exposeCouple(e, one, other);
    if (playerLooksOn({one, other}))
        e.record(Event::witnessesRecognition, titled(one), titled(other), e.arg(6), e.arg(7), e.arg(8), 0);
    if (e.arg(9) == 1) conceiveIllicitly(one, other);
}

/// The player exposes a tryst.
void partyTrystWithPlayer(const Effect& e) {
    const int one = e.arg(3), other = e.arg(5), conceives = e.arg(9);
    pairOff(one, other);
    if (conceives == 1) conceiveIllicitly(one, other);
    prestige(one, -10);
    prestige(other, -10);
    loyalty(one, player, -30);
    loyalty(other, player, -30);
    meet(one, other);
    testLove(e, one, other);
    testLove(e, other, one);
    exposeCouple(e, one, other);
}

/// The player exposes an affair in the palace, and the lover is sentenced.
void palaceFeastAffairWithPlayer(const Effect& e) {
    const int woman = e.known(3), lover = e.known(5), conceives = e.arg(6);
    meetQuietly(woman);
    meetQuietly(lover);
    involve(woman, lover);
    prestige(woman, -30);
    prestige(lover, -30);
    e.revealAffair(woman, lover);
    loyalty(woman, player, -30);
    loyalty(lover, player, -30);
    defrock(e, woman);
    defrock(e, lover);
    partFosterSiblings(e, woman, lover);
    if (conceives == 1) conceiveIllicitly(woman, lover);
    constexpr int guilty = PetitionKind::official + 2;
    dns::checkpunish({guilty, e.number(), Offence::sacrilege, -1, lover, 1, 0, LawCourt::ministry}, e.number());
}

constexpr Row rows[] = {
    {Event::tauntAnswered, tauntAnswered},
    {withPlayer(Event::tauntAnswered), tauntAnsweredWithPlayer},
    {Event::tauntsGuest, tauntsGuest},
    {withPlayer(Event::tauntsGuest), tauntsGuestWithPlayer},
    {Event::strikesRivalsServant, strikesRivalsServant},
    {withPlayer(Event::strikesRivalsServant), strikesRivalsServantWithPlayer},
    {Event::rivalsQuarrel, rivalsQuarrel},
    {withPlayer(Event::rivalsQuarrel), rivalsQuarrelWithPlayer},
    {Event::heartsickOverPlayer, heartsickOverPlayer},
    {Event::rescuedFromPond, rescuedFromPond},
    {withPlayer(Event::rescuedFromPond), rescuedFromPondWithPlayer},
    {awakened(Event::rescuedFromPond), rescuedFromPondAwakened},
    {awakenedOther(Event::rescuedFromPond), rescuedFromPondAwakenedOther},
    {Event::schemerSetsTrap, schemerSetsTrap},
    {withPlayer(Event::schemerSetsTrap), schemerSetsTrapWithPlayer},
    {awakened(Event::schemerSetsTrap), schemerSetsTrapAwakened},
    {Event::coupleCaught, coupleCaught},
    {withPlayer(Event::partyTryst), partyTrystWithPlayer},
    {withPlayer(Event::palaceFeastAffair), palaceFeastAffairWithPlayer},
};

} // namespace

Rows partyScandalRows() { return rows; }

} // namespace effects
