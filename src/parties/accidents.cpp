// What befalls young guests at the games: mishaps, injuries and bolting horses.
#include "families/recognition.h"
#include "families/standing.h"
#include "parties/incidents.h"
#include "parties/mishaps.h"

namespace parties {
namespace {

// Brings mishaps, injuries and runaway horses on the guests of a party, first as foretold and then
// by chance. `accidents` sends the due plans of each event type to the function paired with it in
// `replays`, which checks that the guests still fit, closes the plan and records the event. Unless
// the whole party is foretold, it then walks the guest list and draws new incidents. `party.tally`
// links the two halves: a kind already counted is not drawn again. Guests are checked before
// `plan.close()`, because its result is added to the event type and a plan that no longer fits
// must be left unclosed.
bool isOfSportingAge(const person& p) { return aged(p, 16, 36); }

bool isAtRisk(const person& p) { return !isRuler(p.id) && !p.isPlayer() && !isjian(p) && isOfSportingAge(p); }

// All three conditions must hold: someone of 16 with a loyalty of -1 and a `blacknum` of 30 just
// qualifies.
bool wouldPlotAgainst(const person& p, const person& victim) {
    return p.age() >= 16 && p.getloyalty(victim.id) < 0 && p.blacknum >= 30;
}

void foretoldPlot(Party& party, const Plan& plan) {
    const auto pair = pairAtHand(plan, 12, 6);
    if (!pair) return;
    auto& [victim, plotter] = *pair;
    if (!isAtRisk(victim) || !wouldPlotAgainst(plotter, victim)) return;
    const int servant = servantOf(plotter, /*except=*/victim.id);
    const int offset = plan.close();
    // An awakened victim is her own helper; otherwise the helper is looked up from her id, and -1
    // means there is none.
    const int helper = isAwakened(victim) ? victim.id : dns::gettag22fami(victim.id, 1);
    // `foretoldMishap` and `foretoldRunaway` pass over guests with this flag, so the victim of a
    // plot is not struck again by those plans.
    victim.addflag(Flag::partyRivalry);
    ++party.tally.mishaps;
    // A helper replaces the plan's own offset with the awakened band.
    record(Event::plotsMishap + (helper != -1 ? Band::awakened : offset), titled(plotter), party.occasion(), servant,
           titled(victim), helper);
}

void foretoldMishap(Party& party, const Plan& plan) {
    const int companion = plan[11], harm = plan[12];
    if (!isAtHand(plan[6])) return;
    person& victim = who(plan[6]);
    if (victim.has(Flag::partyRivalry) || !isAtRisk(victim) || isdidlost(victim) || isdidsave(victim) ||
        isAwakened(victim))
        return;
    const int offset = plan.close();
    // Today's feelings, not the foretold event, decide whether the companion saves the victim. A
    // plan for a rescue becomes a plain mishap if the companion is absent, awakened, or neither in
    // love nor at a loyalty of 70.
    const bool accompanied = dns::partypContains(companion, /*withhid=*/false, /*checkflag4=*/true) &&
                             !isAwakened(who(companion)) &&
                             (loves(who(companion), victim.id) || who(companion).getloyalty(victim.id) >= 70);
    const Turn turn = playerOrKinStepsIn(offset, accompanied ? companion : victim.id);
    const int physician = physicianFor(victim.id, medicineForMishap(harm));
    victim.addflag(Flag::partyRivalry);
    ++party.tally.mishaps;
    if (accompanied) {
        // A companion who is also the physician is named once, with -1 in the physician's place.
        record(Event::savedFromMishap + turn.offset, titled(victim), party.occasion(), titled(companion), harm,
               physician == companion ? -1 : physician, turn.helper);
    } else {
        // The 0 fills the place of the companion's title, which keeps the id in cell 11, where a
        // later replay reads it.
        record(Event::meetsMishap + turn.offset, titled(victim), party.occasion(), 0, companion, harm, physician,
               turn.helper);
    }
}

/// The victim of a plan and the other guest in it, when both are at hand and the victim is at risk.
std::optional<std::pair<person&, person&>> victimAndOther(const Plan& plan) {
    const auto pair = pairAtHand(plan, 6, 11);
    return pair && isAtRisk(pair->first) ? pair : std::nullopt;
}

void foretoldInjury(Party& party, const Plan& plan) {
    const auto pair = victimAndOther(plan);
    if (!pair) return;
    auto& [victim, culprit] = *pair;
    if (!isOfSportingAge(culprit) || isjian(culprit) || isAwakened(victim) || isAwakened(culprit)) return;
    const bool playerIsClumsy = thePlayer().skill(Skill::martialArts) < 7;
    ++party.tally.injuries;
    record(Event::hurtByGuest + plan.close(), titled(victim), party.occasion(), titled(culprit), plan[12],
           playerIsClumsy);
}

void foretoldMaddenedHorse(Party& party, const Plan& plan) {
    const auto pair = victimAndOther(plan);
    if (!pair) return;
    auto& [rider, enemy] = *pair;
    if (!isOfSportingAge(enemy) || enemy.getloyalty(rider.id) >= 0 || isjian(enemy) || isAwakened(rider)) return;
    const bool playerCanRide = thePlayer().skill(Skill::riding) >= 3;
    const Turn turn = playerOrKinStepsIn(plan.close(), rider.id, /*withlove=*/0);
    ++party.tally.runaways;
    record(Event::horseMaddenedByEnemy + turn.offset, titled(rider), party.occasion(), titled(enemy), playerCanRide,
           turn.helper);
}

void foretoldHorseStopped(Party& party, const Plan& plan) {
    const auto pair = victimAndOther(plan);
    if (!pair) return;
    auto& [rider, rescuer] = *pair;
    // Closed once, ahead of the branch, so that either outcome uses the same offset.
    const int offset = plan.close();
    ++party.tally.runaways;
    // A rescuer who has come to dislike the rider lets the horse run, and the record becomes that
    // of a runaway.
    if (rescuer.getloyalty(rider.id) < 0) {
        record(Event::carriedOffByHorse + offset, titled(rider), party.occasion(), 0, rescuer.id);
        return;
    }
    record(Event::boltingHorseStopped + offset, titled(rider), party.occasion(), titled(rescuer));
    rider.addflag(Flag::partyRivalry);
}

void foretoldRunaway(Party& party, const Plan& plan) {
    const int rider = plan[6];
    if (!isAtHand(rider) || !isAtRisk(who(rider)) || who(rider).has(Flag::partyRivalry)) return;
    ++party.tally.runaways;
    record(Event::carriedOffByHorse + plan.close(), titled(rider), party.occasion(), 0, 0);
}

/// The first other guest who is free, suits and wins a draw.
person* drawOther(const person& victim, float probability, auto&& suits) {
    // The chance is drawn last, so only suitable guests use a draw, and those early in the list
    // are favoured. Callers must expect null when nobody wins.
    return firstGuest(
        [&](const person& p) { return !isTakenUp(p) && p.id != victim.id && suits(p) && chance(probability); });
}

void mishap(Party& party, person& victim) {
    // Each hostile guest has a chance of 0.3, so two of them make a plot with 1 - 0.7 * 0.7 =
    // 0.51. Being awakened helps the victim only when no plotter is found.
    if (person* plotter = drawOther(victim, 0.3F, [&](const person& p) { return wouldPlotAgainst(p, victim); })) {
        record(Event::plotsMishap, titled(*plotter), party.occasion(), servantOf(*plotter, /*except=*/victim.id),
               titled(victim), 0);
    } else if (isAwakened(victim)) {
        record(Event::sidestepsMishap, titled(victim));
    } else {
        dns::randomevent183(victim.id, party.kind, party.presider.title, party.presider.id, -1, /*check0=*/false);
    }
    ++party.tally.mishaps;
}

void injury(const Party& party, person& victim) {
    person* culprit = drawOther(victim, 0.02F, [](const person& p) { return !isjian(p) && aged(p, 16, 35); });
    if (!culprit) return;
    const int manner = chance(0.5F) ? 0 : 1;
    record(Event::hurtByGuest, titled(victim), party.occasion(), titled(*culprit), manner, 0);
}

void horseBolts(Party& party, person& rider) {
    if (chance(0.1F)) {
        person* enemy =
            drawOther(rider, 0.1F, [&](const person& p) { return isOfSportingAge(p) && p.getloyalty(rider.id) < 0; });
        // Without an enemy nothing happens and nothing is counted, so a later guest's horse may
        // still bolt.
        if (!enemy) return;
        record(Event::horseMaddenedByEnemy, titled(rider), party.occasion(), titled(*enemy), 0);
    } else if (person* rescuer = drawOther(
                   rider, 0.05F, [&](const person& p) { return p.age() >= 16 && p.getloyalty(rider.id) >= 0; })) {
        record(Event::boltingHorseStopped, titled(rider), party.occasion(), titled(*rescuer));
    } else {
        record(Event::carriedOffByHorse, titled(rider), party.occasion(), 0, -1);
    }
    ++party.tally.runaways;
}

// Plots come before mishaps, so the flag set on a plot's victim is in place when the mishap plans
// are checked. Both mishap events share one function, which chooses between them afresh.
constexpr std::pair<int, void (*)(Party&, const Plan&)> replays[] = {
    {Event::plotsMishap, foretoldPlot},
    {Event::meetsMishap, foretoldMishap},
    {Event::savedFromMishap, foretoldMishap},
    {Event::hurtByGuest, foretoldInjury},
    {Event::horseMaddenedByEnemy, foretoldMaddenedHorse},
    {Event::boltingHorseStopped, foretoldHorseStopped},
    {Event::carriedOffByHorse, foretoldRunaway},
};

} // namespace

void accidents(Party& party) {
    for (const auto& [type, replay] : replays) {
        for (const Plan& plan : duePlans(type)) replay(party, plan);
    }
    if (party.foretold) return;
    // A reference, so incidents counted during the walk affect the guests who follow.
    const Tally& seen = party.tally;
    for (const int id : dns::partyp) {
        if (seen.mishaps > 0 && seen.injuries > 0 && seen.runaways > 0) return;
        person& guest = who(id);
        if (isTakenUp(guest) || !isAtRisk(guest) || !chance(0.02F)) continue;
        // One draw serves all three tests, and a kind already counted passes its share on: 0.2
        // means a mishap, but an injury if a mishap has been counted and no injury has. At a
        // poetry party the last share brings nothing.
        const float luck = draw();
        if (seen.mishaps == 0 && luck < 0.4F) {
            mishap(party, guest);
        } else if (seen.injuries == 0 && luck < 0.8F) {
            injury(party, guest);
        } else if (seen.runaways == 0 && party.kind != PartyKind::poetry) {
            horseBolts(party, guest);
        }
    }
}

} // namespace parties
