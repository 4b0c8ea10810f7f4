// What compromises two grown guests at a large party: a rescue from the pond, a trap, being caught, or a tryst.
#include "characters/pregnancy.h"
#include "families/recognition.h"
#include "parties/conception.h"
#include "parties/incidents.h"

namespace parties {
namespace {

bool isYoungAdult(const person& p) { return aged(p, person::adultAge, 29); }

// The same test serves the woman who ends up in the water and whoever goes in after her, both when
// a rescue is drawn and when replayRescue checks a planned one.
bool mayGoInThePond(const person& p) { return isYoungAdult(p) && !checkpreg(p, /*c20=*/true, /*c3=*/true); }

// Loyalty of exactly 0 is enough, so a stranger may go in after her; a negative figure rules the
// guest out.
bool mayRescue(const Party& party, const person& guest, const person& woman) {
    return guest.id != woman.id && mayGoInThePond(guest) && !party.isBeingWed(guest.id) &&
           guest.getloyalty(woman.id) >= 0;
}

// The loyalty limit is 10 and not 0, so a rival may be mildly friendly to the woman and still
// qualify, provided her blacknum has reached 30.
bool wouldPush(const person& rival, const person& woman) {
    return isYoungAdult(rival) && rival.sex() == Sex::female && rival.getloyalty(woman.id) <= 10 &&
           rival.blacknum >= 30;
}

person* drawWomanInPond(const Party& party) {
    const PlayerMingles mingling;
    return firstGuest([&](const person& p) {
        // Awakened guests are passed over unless the player is the one. As the draw comes before
        // the wedding test, a bride uses up her 10% roll but is never picked. The result is null
        // when nobody comes up.
        return p.sex() == Sex::female && mayGoInThePond(p) && (!isAwakened(p) || p.isPlayer()) && chance(0.1F) &&
               !party.isBeingWed(p.id);
    });
}

person* drawRescuer(const Party& party, const person& woman) {
    // Her attendant comes to her aid only when he lives, is at hand and is grown.
    if (woman.isPlayer() && chance(0.5F) && dns::checklive(Cast::attendant) && isAdult(Cast::attendant))
        return &who(Cast::attendant);
    // Someone who loves the woman has a 15% chance even when awakened. The rest have 5%, and then
    // only if they are not awakened.
    return firstGuest([&](const person& p) {
        return mayRescue(party, p, woman) && (loves(p, woman.id) ? chance(0.15F) : !isAwakened(p) && chance(0.05F));
    });
}

void rescueFromPond(const Party& party) {
    person* woman = drawWomanInPond(party);
    person* man = woman ? drawRescuer(party, *woman) : nullptr;
    if (!man) return;
    // A rival is optional. The search leaves out the pair themselves, and a null result is
    // recorded further down as -1.
    const person* rival =
        firstGuest([&](const person& p) { return &p != woman && &p != man && wouldPush(p, *woman) && chance(0.1F); });
    // These stay 0 and false when nobody falls in love, so the event has the same number of cells
    // either way.
    int herLove = 0, hisLove = 0;
    bool herLoveDisplaces = false, hisLoveDisplaces = false;
    if (checkfallin(*woman, man->id)) {
        herLove = drawInt(40, 80);
        herLoveDisplaces = checkcoverlove(*woman, man->id);
    }
    // His side is harder to win than hers: unless the woman is the player, his fall also needs a
    // 20% roll, and the love drawn is 10 to 40 against her 40 to 80.
    if (checkfallin(*man, woman->id) && (woman->isPlayer() || chance(0.2F))) {
        hisLove = drawInt(10, 40);
        hisLoveDisplaces = checkcoverlove(*man, woman->id);
    }
    // Having a rival on record does not mean that she pushed. That takes a further even chance and
    // is ruled out when the player is the one in the pond.
    const bool pushed = rival && !woman->isPlayer() && chance(0.5F);
    const bool sheFallsIll = chance(0.1F);
    const bool heFallsIll = chance(0.1F);
    // The argument order is the layout that replayRescue reads by index. A titled person fills two
    // cells with the id in the second, which puts the man's id at 6, the party kind at 7, the
    // woman's id at 11, the rival at 16 and the two illnesses at 18 and 19. Moving an argument
    // means changing those indexes too.
    record(Event::rescuedFromPond, titled(*man), party.kind, currentPresider(), titled(*woman), herLove,
           herLoveDisplaces, hisLove, hisLoveDisplaces, rival ? rival->id : -1, pushed, sheFallsIll, heFallsIll, 0);
}

bool isFreeGrownGuest(int id) {
    return dns::checklive(id) && dns::partyp.contains(id) && isAdult(id) && !isTakenUp(who(id));
}

// Ends in one of two events. If somebody foresees the trap, the awakened variant is recorded with
// zeros in the servant's cells and the helper's id added at the end; otherwise the plain one names
// the servant used.
void setTrap(const Party& party, person& schemer, person& victim, person& admirer) {
    const auto recordAs = [&](int type, auto... tail) {
        record(type, party.kind, currentPresider(), titled(schemer), titled(victim), titled(admirer), 0, tail...);
    };
    const auto foresees = [](const person& p) { return !isRuler(p.id) && dns::partyp.contains(p.id) && isAwakened(p); };
    // An awakened victim counts as her own helper. Failing that, one is sought among those listed
    // in her reloyalty at 70 or more who are awakened, at the party and not rulers.
    if (const person* helper = isAwakened(victim) ? &victim : firstOf(atLeast(victim.reloyalty, 70), foresees))
        return recordAs(awakened(Event::schemerSetsTrap), 0, 0, helper->id);
    const person* servant =
        firstOf(schemer.employee, [](const person& p) { return dns::checklive(p.id) && isemployee(p); });
    // Without a living servant both cells hold 0, the same blank that replayTrap writes as
    // Titled{0, 0}.
    recordAs(Event::schemerSetsTrap, servant ? servant->job() : 0, servant ? servant->id : 0);
}

/// Lovers are caught together; a love that is not returned is something an enemy can use. True when either came about.
bool isFoundWith(const Party& party, person& beloved, person& admirer) {
    if (loves(beloved, admirer.id)) {
        if (!chance(0.3F)) return false;
        // The pair are flagged and the search ends even when one of them is awakened; in that case
        // no coupleCaught event is written.
        flagEach(Flag::partyIncident, beloved, admirer);
        if (!isAwakened(beloved) && !isAwakened(admirer))
            record(Event::coupleCaught, titled(beloved), titled(admirer), party.kind, currentPresider(), 0);
        return true;
    }
    if (!chance(0.2F)) return false;
    // The 20% roll comes first and each suitable enemy then has 30%, so with a single such enemy
    // the trap comes about 0.2 x 0.3 = 6% of the time. Flags are set only once a schemer is found,
    // so a failed search leaves both guests free for the next pairing.
    person* schemer = firstOf(enemiesOf(beloved), [&](const person& p) {
        return !isRuler(p.id) && isFreeGrownGuest(p.id) && p.blacknum >= 40 &&
               p.e(Skill::intrigue) > beloved.e(Skill::intrigue) && chance(0.3F);
    });
    if (!schemer) return false;
    flagEach(Flag::partyIncident, beloved, admirer);
    setTrap(party, *schemer, beloved, admirer);
    return true;
}

// Tries every admirer of every eligible guest in turn and stops at the first pair that isFoundWith
// reports, so one call yields at most one incident.
void scandal(const Party& party) {
    for (const int id : dns::partyp) {
        person& beloved = who(id);
        if (party.isBeingWed(id) || !isAdult(beloved) || isTakenUp(beloved) || beloved.has(Flag::busy)) continue;
        for (const int admirer : admirersOf(beloved)) {
            if (isRuler(admirer) || isWedTo(beloved, admirer) || !isFreeGrownGuest(admirer) ||
                party.isBeingWed(admirer))
                continue;
            if (isFoundWith(party, beloved, who(admirer))) return;
        }
    }
}

void tryst(const Party& party) {
    for (const int id : dns::partyp) {
        person& woman = who(id);
        if (party.isBeingWed(id) || !isAdult(woman) || woman.sex() != Sex::female || isTakenUp(woman)) continue;
        // Love must run both ways: the candidates come from the woman's own love list, and the man
        // must love her in return. Unlike scandal, this does not shut out rulers.
        person* man = firstOf(atLeast(woman.love, 70), [&](const person& p) {
            return isFreeGrownGuest(p.id) && !isWedTo(woman, p.id) && loves(p, id) && chance(0.2F) &&
                   !party.isBeingWed(p.id);
        });
        if (!man) continue;
        // Settled before the event is written, because the result goes into its last cell, number
        // 12, which replayLovers copies when the tryst is foretold.
        const bool conceives = dns::checkpregran(woman, *man);
        flagEach(Flag::partyIncident, woman, *man);
        record(Event::partyTryst, titled(*man), titled(woman), party.kind, currentPresider(), conceives);
        return;
    }
}

/// Two grown persons at the party, neither of whom is marrying at it.
bool mayBeCompromised(const Party& party, int one, int other) {
    return isPresent(one) && isPresent(other) && bothAdults(one, other) && !party.isBeingWed(one) &&
           !party.isBeingWed(other);
}

// Plays out the first due rescue that still fits the people as they are now. Plans that fail a
// test are skipped without being closed, so they stay open.
bool replayRescue(const Party& party) {
    for (const Plan& plan : duePlans(Event::rescuedFromPond)) {
        const int rival = plan[16];
        if (plan[7] != party.kind || !mayBeCompromised(party, plan[11], plan[6])) continue;
        person& woman = who(plan[11]);
        person* man = &who(plan[6]);
        if (woman.sex() != Sex::female || !mayGoInThePond(woman) || !mayGoInThePond(*man)) continue;
        // A plan that names a rival holds only while she is present and would still push; -1 means
        // there was none and passes at once.
        if (rival != -1 && !(isPresent(rival) && wouldPush(who(rival), woman))) continue;
        // Closing comes after all the tests because it spends the plan. Its return value picks the
        // event variant, and -1 stands for no helper until one is found below.
        Turn turn{plan.close(), -1};
        // One who remembers, and has no liking for her, leaves it to someone else.
        if ((isAwakened(*man) || man->isPlayer()) && man->getloyalty(woman.id) < 0) {
            // The two rolls are joined by "or", so a guest who loves her gets a second try: 0.15 +
            // 0.85 x 0.05, or about 19%. The others have 5%.
            man = firstGuest([&](const person& p) {
                return mayRescue(party, p, woman) && ((loves(p, woman.id) && chance(0.15F)) || chance(0.05F));
            });
        }
        if (!man) return false;
        // An awakened woman takes the awakened variant with no helper named. Otherwise a relative
        // found by gettag22fami switches the event to awakenedOther and is named as helper.
        if (isAwakened(woman) && !woman.isPlayer()) {
            turn.offset = Band::awakened;
        } else if (const int helper = dns::gettag22fami(woman.id, 1); helper != -1) {
            turn = {Band::awakenedOther, helper};
        }
        record(Event::rescuedFromPond + turn.offset, titled(*man), party.occasion(), titled(woman), plan[12], plan[13],
               plan[14], plan[15], rival, plan[17], plan[18], plan[19], turn.helper);
        return true;
    }
    return false;
}

bool replayTrap(const Party& party) {
    for (const Plan& plan : duePlans(Event::schemerSetsTrap)) {
        if (plan[5] != party.kind || !mayBeCompromised(party, plan[11], plan[13]) || !isPresent(plan[9])) continue;
        person &schemer = who(plan[9]), &victim = who(plan[11]), &admirer = who(plan[13]);
        // The feelings behind the trap are tested afresh: the admirer must still love the victim,
        // and on the next line the schemer must still bear her ill will and have a blacknum of at
        // least 40.
        if (isRuler(admirer.id) || !loves(admirer, victim.id) || isWedTo(admirer, schemer.id)) continue;
        if (isRuler(schemer.id) || schemer.getloyalty(victim.id) >= 0 || !isAdult(schemer) || schemer.blacknum < 40)
            continue;
        // The plan is closed even when a helper turns up, though its offset is then set aside in
        // favour of Band::awakened.
        const int offset = plan.close();
        const int servant = servantOf(schemer);
        const int helper = isAwakened(victim) ? victim.id : dns::gettag22fami(victim.id, 1);
        Ints list = eventList(Event::schemerSetsTrap + (helper != -1 ? Band::awakened : offset), party.occasion(),
                              titled(schemer), titled(victim), titled(admirer), plan[14],
                              servant != -1 ? Titled{who(servant).job(), servant} : Titled{0, 0});
        // The extra cell belongs to the awakened variant alone, which matches what setTrap writes.
        if (helper != -1) list.push_back(helper);
        dns::addhistory(list);
        return true;
    }
    return false;
}

/// Two lovers who are not married to each other are caught, or slip away unseen.
bool replayLovers(const Party& party, int type) {
    // One loop serves both event types because scandal and tryst write the same layout: ids at 6
    // and 8, the party kind at 9 and the outcome at 12.
    for (const Plan& plan : duePlans(type)) {
        if (plan[9] != party.kind || !mayBeCompromised(party, plan[6], plan[8])) continue;
        person &one = who(plan[6]), &other = who(plan[8]);
        if (!loves(one, other.id) || !loves(other, one.id) || isWedTo(one, other.id)) continue;
        // Being caught has conditions that a tryst lacks, the same ones under which scandal
        // records it: the second person is no ruler and neither is awakened.
        if (type == Event::coupleCaught && (isRuler(other.id) || isAwakened(one) || isAwakened(other))) continue;
        record(type + plan.close(), titled(one), titled(other), party.occasion(), plan[12]);
        return true;
    }
    return false;
}

} // namespace

void encounters(Party& party) {
    // Drawn ahead of the early return, so the roll is used up even at a party where nothing can
    // happen.
    const float luck = draw();
    if (!party.has(Trait::encounters) || isAwakened(who(party.presider.id))) return;
    // Foretold incidents come first, and the chain stops at the first that takes place. Unless the
    // party itself is foretold, a fresh incident may still follow.
    if (!replayRescue(party) && !replayTrap(party) && !replayLovers(party, Event::coupleCaught))
        replayLovers(party, Event::partyTryst);
    if (party.foretold) return;
    // Each kind has a 5% band of the same roll. Beyond the last province the first band falls
    // through to the next test, so a roll of 0.03 leads to scandal there and scandal's share
    // becomes 10%.
    if (luck < 0.05F && party.place <= Place::lastProvince) {
        rescueFromPond(party);
    } else if (luck < 0.1F) {
        scandal(party);
    } else if (luck < 0.15F) {
        tryst(party);
    }
}

} // namespace parties
