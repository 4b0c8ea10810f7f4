// Plots against pregnant guests, and poisoned cups. All of it follows only on a foretold plot against a pregnant guest.
#include "characters/pregnancy.h"
#include "parties/incidents.h"
#include "state/tables.h"

namespace parties {
namespace {

bool isWithChild(const person& p) { return checkpreg(p, /*c20=*/false, /*c3=*/false); }

// Takes par(), or par0 when par() is -1. The result may still match no known person, which is why
// pregnantGuestComesToHarm looks it up with find and allows for null.
int fatherOfUnborn(const person& mother) { return mother.par() != -1 ? mother.par() : mother.par0; }

// Hatred is not needed: an adult whose love for the father is 70 or more qualifies even with a
// loyalty of 49 toward the mother.
bool isJealousOf(const person& p, const person& mother) {
    return loves(p, fatherOfUnborn(mother)) && p.getloyalty(mother.id) < 50 && isAdult(p);
}

/// A victim who remembers the past life sees the plot coming and lays it bare in person; otherwise the player or an
/// awakened relative may step in.
Turn whoForestalls(int offset, const person& victim) {
    // An awakened victim comes before the player, so the plan's own offset is dropped here even
    // when she had chosen to take part.
    return isAwakened(victim) ? Turn{Band::awakened, victim.id} : playerOrKinStepsIn(offset, victim.id);
}

bool foretoldJealousy(const Party& party) {
    for (const Plan& plan : duePlans(Event::plotsAgainstPregnantGuest)) {
        const auto pair = pairAtHand(plan, 6, 11);
        if (!pair) continue;
        auto& [plotter, mother] = *pair;
        // The checks come before close, because close settles the plan; one that does not fit is
        // skipped and stays open.
        if (!isWithChild(mother) || !isJealousOf(plotter, mother)) continue;
        const int offset = plan.close();
        const int servant = servantOf(plotter, /*except=*/mother.id);
        const Turn turn = whoForestalls(offset, mother);
        // foretoldFall runs next and passes over a mother who bears this flag, so the same woman
        // does not also fall.
        mother.addflag(Flag::partyRivalry);
        record(Event::plotsAgainstPregnantGuest + turn.offset, titled(plotter), party.occasion(), titled(mother),
               servant, turn.helper);
        return true;
    }
    return false;
}

void foretoldFall(const Party& party) {
    for (const Plan& plan : duePlans(Event::pregnantGuestFalls)) {
        const int mother = plan[6];
        if (!isAtHand(mother) || !isWithChild(who(mother)) || who(mother).has(Flag::partyRivalry)) continue;
        const int offset = plan.close();
        record(Event::pregnantGuestFalls + offset, titled(mother), party.occasion(), physicianFor(mother, 3));
        return;
    }
}

void foretoldPoisoning(const Party& party) {
    for (const Plan& plan : duePlans(Event::plotsPoisoning)) {
        // The plotter's title and id fill cells 5 and 6, the occasion 7 to 9, the victim 10 and 11
        // and the servant 12, which puts the outcome at 13.
        const int outcome = plan[13];
        const auto pair = pairAtHand(plan, 6, 11);
        if (!pair) continue;
        auto& [plotter, victim] = *pair;
        if (plotter.getloyalty(victim.id) > -30 || !bothAdults(plotter, victim)) continue;
        const int offset = plan.close();
        const int servant = servantOf(victim, /*except=*/victim.id);
        const Turn turn = whoForestalls(offset, victim);
        victim.addflag(Flag::partyRivalry);
        record(Event::plotsPoisoning + turn.offset, titled(plotter), party.occasion(), titled(victim), servant, outcome,
               turn.helper);
        return;
    }
}

/// A rival is behind it if there is one; a child without a known father has none.
void pregnantGuestComesToHarm(const Party& party, person& mother) {
    const person* father = dns::persons.find(fatherOfUnborn(mother));
    // Each suitable admirer gets an even roll, so two of them make a rival 75 percent likely. When
    // every roll fails, the harm is recorded as a fall.
    person* rival = firstOf(father ? admirersOf(*father) : Ints{}, [&](const person& p) {
        return p.id != mother.id && isGuest(p.id) && !isTakenUp(p) && isJealousOf(p, mother) && chance(0.5F);
    });
    if (rival) {
        record(Event::plotsAgainstPregnantGuest, titled(*rival), party.occasion(), titled(mother),
               servantOf(*rival, /*except=*/mother.id));
    } else {
        record(Event::pregnantGuestFalls, titled(mother), party.occasion(), -1);
    }
}

bool isPoisoned(const Party& party, person& victim) {
    // The rare roll stands first, so the search for an enemy is made for about one guest in a
    // thousand.
    if (!chance(0.001F) || isAwakened(victim) || contains(dns::cantdead, victim.id)) return false;
    person* enemy = firstOf(atMost(victim.reloyalty, -30), [](const person& p) {
        return !contains(dns::cantdead, p.id) && !p.isPlayer() && isGuest(p.id) && isAdult(p) && !isTakenUp(p) &&
               chance(0.3F);
    });
    if (!enemy) return false;
    // Gives 1 or 2, raised to 3 or 4 when ishougong holds for the victim. The higher number of
    // each pair comes up four times in five.
    const int outcome = (chance(0.8F) ? 2 : 1) + (ishougong(victim) ? 2 : 0);
    record(Event::plotsPoisoning, titled(*enemy), party.occasion(), titled(victim),
           servantOf(*enemy, /*except=*/victim.id), outcome);
    return true;
}

} // namespace

void plots(Party& party) {
    if (!foretoldJealousy(party)) return;
    foretoldFall(party);
    foretoldPoisoning(party);
    if (party.foretold) return;
    for (const int id : dns::partyp) {
        person& guest = who(id);
        if (isTakenUp(guest) || !isAdult(guest)) continue;
        // Returning ends the whole round, so a party sees at most one of these chance incidents. A
        // pregnant guest who is spared by this roll can still be poisoned below.
        if (isWithChild(guest) && chance(0.001F) && !isAwakened(guest)) return pregnantGuestComesToHarm(party, guest);
        if (isPoisoned(party, guest)) return;
    }
}

} // namespace parties
