// Poison, assassins and accidents at parties.
#include <optional>

#include "events/effects/rows.h"
#include "events/effects/steps.h"
#include "families/missing.h"
#include "offices/holders.h"
#include "offices/petitions.h"
#include "parties/mishaps.h"

namespace effects {
namespace {

/// A relative who takes up a death, and what the dead was to them.
struct Avenger {
    int id;
    int relation;
};

/// The first of father, mother, partner and children who lives and cared for the victim.
std::optional<Avenger> findAvenger(int victim) {
    const auto cares = [victim](int id) { return dns::checklive(id) && loyaltyOf(id, victim) >= 1; };
    if (cares(who(victim).fa)) return Avenger{who(victim).fa, Relation::father};
    if (cares(who(victim).mo)) return Avenger{who(victim).mo, Relation::mother};
    if (const int partner = who(victim).par(); cares(partner)) {
        if (who(victim).waitm >= 1) return Avenger{partner, isMale(victim) ? Relation::fiancee : Relation::fiance};
        return Avenger{partner, isMale(victim) ? Relation::wife : Relation::husband};
    }
    for (const int child : who(victim).cds) {
        if (cares(child) && who(child).age() >= 5)
            return Avenger{child, isMale(child) ? Relation::son : Relation::daughter};
    }
    return std::nullopt;
}

/// A guest is poisoned, and falls ill or at outcomes 1 and 3 dies.
void poisonedAtParty(const Effect& e) {
    const int victim = e.known(3), poisoner = e.known(8), presider = e.arg(6), outcome = e.arg(7);
    involve(victim);
    const bool fatal = outcome == 1 || outcome == 3;
    if (fatal) {
        loyalty(victim, poisoner, -100);
        e.kill(victim);
    } else {
        e.sicken(victim);
        loyalty(victim, poisoner, -50);
        e.mayMiscarry(victim, /*evenEarly=*/false);
    }
    if (dns::checklive(presider)) {
        prestige(presider, -5);
        e.record(Event::hostBlamedForPoisoning, titled(victim), e.arg(4), e.arg(5), presider, fatal ? 1 : 0);
    }
    if (!fatal) return;
    const auto avenger = findAvenger(victim);
    if (!avenger) return;
    e.record(Event::kinVowsRevenge, victim, avenger->relation, avenger->id, titled(poisoner));
    e.familyPetitions(Offence::murder, victim, poisoner, /*offenderAnswers=*/who(victim).par() == dns::kingid());
}

/// The player saves the poisoned guest.
void poisonedAtPartyWithPlayer(const Effect& e) {
    const int victim = e.known(3), poisoner = e.known(8), physician = e.arg(9);
    involve(victim);
    meet(victim);
    prestige(player, +1);
    gratitude(victim, +60);
    mayLove(victim, player, +30);
    loyalty(victim, poisoner, -70);
    e.familyPetitions(Offence::murder, victim, poisoner);
    treat(victim, physician);
}

/// A jealous guest plots against a pregnant one.
void plotsAgainstPregnantGuest(const Effect& e) {
    lookUp(e.arg(3));
    const int victim = e.known(8);
    const int physician = physicianFor(victim, 3);
    e.match(Event::pregnantGuestFalls, titled(victim), e.arg(4), e.arg(5), e.arg(6), physician);
}

/// A guest has an enemy's cup poisoned.
void plotsPoisoning(const Effect& e) {
    const int plotter = e.known(3), victim = e.known(8), outcome = e.arg(10);
    involve(victim);
    const int physician = physicianFor(victim, 6);
    e.match(Event::poisonedAtParty, e.arg(7), victim, e.arg(4), e.arg(5), e.arg(6), outcome, plotter, physician);
}

/// The player uncovers a plot against a guest.
void playerFoilsPlot(const Effect& e) {
    const int plotter = e.known(3), victim = e.known(8);
    prestige(plotter, -10);
    loyalty(victim, plotter, -80);
    loyalty(plotter, player, -50);
    gratitude(victim, +30);
    involve(plotter, victim);
    meet(plotter, victim);
    prestige(player, +1);
    e.familyPetitions(Offence::murder, victim, plotter);
}

/// Someone awakened who foiled a plot against another wins thanks, hatred and renown.
void creditHelper(int helper, int victim, int plotter) {
    if (helper == victim) return;
    loyalty(victim, helper, +30);
    loyalty(plotter, helper, -30);
    prestige(helper, +5);
}

/// Someone awakened uncovers a plot against a guest.
void foilPlot(const Effect& e, int helper) {
    const int plotter = e.known(3), victim = e.known(8);
    prestige(plotter, -10);
    loyalty(victim, plotter, -80);
    involve(plotter, victim);
    creditHelper(helper, victim, plotter);
    e.familyPetitions(Offence::murder, victim, plotter);
}

/// Someone awakened protects the pregnant guest.
void plotsAgainstPregnantGuestAwakened(const Effect& e) {
    const int helper = e.arg(10);
    foilPlot(e, helper);
}

/// Someone awakened knows of the poison.
void plotsPoisoningAwakened(const Effect& e) {
    const int helper = e.arg(11);
    foilPlot(e, helper);
}

/// A pregnant guest has a fall.
void pregnantGuestFalls(const Effect& e) {
    const int guest = e.arg(3), presider = e.arg(6);
    involve(guest);
    e.sicken(guest);
    if (dns::checklive(presider)) loyalty(guest, presider, -10);
}

/// The player has the guest treated.
void pregnantGuestFallsWithPlayer(const Effect& e) {
    const int guest = e.arg(3), physician = e.arg(7);
    involve(guest);
    meet(guest);
    gratitude(guest, +30);
    prestige(player, +1);
    treat(guest, physician);
}

/// A guest arranges a mishap, which an awakened victim avoids.
void plotsMishap(const Effect& e) {
    const int victim = e.arg(9);
    if (has(victim, Tag::awakened))
        e.record(Event::sidestepsMishap, titled(victim));
    else
        dns::randomevent183(victim, e.arg(4), e.arg(5), e.arg(6), e.number(), /*check0=*/true);
}

/// The player uncovers the plot.
void plotsMishapWithPlayer(const Effect& e) {
    const int plotter = e.arg(3), victim = e.arg(9);
    meet(plotter, victim);
    prestige(plotter, -10);
    loyalty(plotter, player, -30);
    gratitude(victim, +30);
    mutual(plotter, victim, -30);
    prestige(player, +1);
    e.familyPetitions(Offence::murder, plotter, victim);
}

/// Someone awakened uncovers the plot.
void plotsMishapAwakened(const Effect& e) {
    const int plotter = e.arg(3), victim = e.arg(9), helper = e.arg(10);
    mutual(plotter, victim, -30);
    prestige(plotter, -10);
    creditHelper(helper, victim, plotter);
    e.familyPetitions(Offence::murder, plotter, victim);
}

/// An assassin strikes at a party.
void assassinStrikes(const Effect& e) {
    const int target = e.arg(3), instigator = e.arg(7);
    involve(target);
    e.embarrassHost(Upset::assassin);
    if (playerLooksOn({target})) {
        if (dns::checklive(Cast::attendant))
            e.record(Event::witnessesPartyAlarm, titled(target), 0, who(Cast::attendant).job(), Cast::attendant,
                     e.arg(4), e.arg(5), e.arg(6));
        else
            e.record(Event::witnessesPartyAlarm, titled(target), 1, 0, 0, e.arg(4), e.arg(5), e.arg(6));
    }
    dns::assassinapply(target, instigator, e.number());
}

/// The player foils the assassin.
void assassinStrikesWithPlayer(const Effect& e) {
    const int target = e.arg(3), instigator = e.arg(7);
    involve(target);
    e.embarrassHost(Upset::assassin);
    prestige(player, +5);
    meet(target);
    loyalty(target, player, +30);
    mayLove(target, player, +30);
    loyalty(instigator, player, -15, mild);
    dns::assassinapply(target, instigator, e.number());
}

/// The awakened target is ready for the assassin.
void assassinStrikesAwakened(const Effect& e) {
    const int target = e.known(3), instigator = e.known(7);
    loyalty(target, instigator, -50);
    prestige(target, +5);
    e.familyPetitions(Offence::murder, target, instigator, /*offenderAnswers=*/true);
}

/// Shields the beloved during an attack at a party.
void shieldsBeloved(const Effect& e) {
    const int protector = e.arg(3), beloved = e.arg(7);
    adore(beloved, protector, +30);
    mark(protector, Flag::partyAdmired);
    mark(beloved, Flag::partySmitten);
    involve(protector, beloved);
    prestige(protector, +1);
}

/// The player gets to the beloved first.
void shieldsBelovedWithPlayer(const Effect& e) {
    const int protector = e.known(3), beloved = e.known(7);
    meet(protector);
    involve(protector, beloved);
}

/// During an attack a man shields his beloved and leaves his partner.
void shieldsBelovedOverPartner(const Effect& e) {
    const int man = e.known(3), beloved = e.known(7), partner = e.known(9);
    involve(man, beloved, partner);
    mark(man, Flag::partyAdmired);
    mark(beloved, Flag::partySmitten);
    mark(partner, Flag::partyJealous);
    warm(beloved, man, +20);
    adore(partner, man, -30);
    infamy(partner, +20);
}

/// The partner who left a guest unprotected repents of it; `notice` says what became of the guest.
void repent(const Effect& e, int guest, int notice) {
    if (!has(guest, Flag::partyJealous)) return;
    const int partner = who(guest).par();
    loyalty(partner, guest, +30);
    love(partner, guest, +10);
    e.record(notice, partner, guest);
}

/// A guest comes to harm in an assassin's attack.
void hurtInAttack(const Effect& e) {
    const int guest = e.arg(3), harm = e.arg(6);
    involve(guest);
    mark(guest, Flag::partyMishap);
    e.wound(guest, harm);
    repent(e, guest,
           !who(guest).live     ? Event::mournsPartnerWhoShielded
           : who(guest).leave() ? Event::missesPartnerWhoShielded
                                : Event::movedByPartnerWhoShielded);
}

/// The player saves the guest.
void hurtInAttackWithPlayer(const Effect& e) {
    const int guest = e.arg(3), physician = e.arg(7);
    involve(guest);
    mark(guest, Flag::partyMishap);
    meet(guest);
    gratitude(guest, +60);
    prestige(player, +1);
    mayLove(guest, player, +50);
    aftercare(guest, physician);
    repent(e, guest, Event::movedByPartnerWhoShielded);
    cure(guest);
}

/// An awakened relative saves the guest.
void hurtInAttackAwakened(const Effect& e) {
    const int guest = e.known(3), helper = e.known(8);
    involve(helper);
    mark(helper, Flag::partyMishap);
    adore(guest, helper, +30);
    involve(guest);
    prestige(helper, +1);
}

/// A guest is hurt through another's carelessness.
void hurtByGuest(const Effect& e) {
    const int victim = e.arg(3), culprit = e.arg(8);
    involve(victim, culprit);
    e.sicken(victim);
    loyalty(victim, culprit, -50);
}

/// The player averts the harm; with enough skill at arms she wins the culprit's admiration too.
void hurtByGuestWithPlayer(const Effect& e) {
    const int victim = e.arg(3), culprit = e.arg(8);
    involve(victim, culprit);
    loyalty(victim, culprit, -10);
    meet(victim, culprit);
    gratitude(victim, +30);
    prestige(player, +1);
    mayLove(victim, player, +20);
    if (who(player).skill(Skill::martialArts) >= 7.0f) {
        gratitude(culprit, +30);
        mayLove(culprit, player, +20);
    }
}

/// An enemy maddens a guest's horse.
void horseMaddenedByEnemy(const Effect& e) {
    const int victim = e.arg(3), enemy = e.arg(8);
    involve(victim, enemy);
    loyalty(victim, enemy, -80);
    e.sicken(victim);
    e.familyPetitions(Offence::murder, victim, enemy, /*offenderAnswers=*/true);
}

/// The player saves the rider.
void horseMaddenedByEnemyWithPlayer(const Effect& e) {
    const int victim = e.arg(3), enemy = e.arg(8);
    involve(victim, enemy);
    loyalty(victim, enemy, -80);
    gratitude(victim, +30);
    meet(victim, enemy);
    prestige(player, +1);
    mayLove(victim, player, +30);
    e.familyPetitions(Offence::murder, victim, enemy, /*offenderAnswers=*/true);
}

/// Someone awakened saves the rider.
void horseMaddenedByEnemyAwakened(const Effect& e) {
    const int victim = e.arg(3), enemy = e.arg(8), helper = e.arg(10);
    involve(victim, enemy);
    loyalty(victim, enemy, -80);
    loyalty(victim, helper, +50);
    mayLove(victim, helper, +30);
    prestige(helper, +5);
    e.familyPetitions(Offence::murder, victim, enemy, /*offenderAnswers=*/true);
}

/// A guest stops another's bolting horse.
void boltingHorseStopped(const Effect& e) {
    const int rider = e.arg(3), rescuer = e.arg(8);
    involve(rider, rescuer);
    loyalty(rider, rescuer, +30);
    loveIfSuited(rider, rescuer, +30);
}

/// A bolting horse carries a guest out of sight.
void carriedOffByHorse(const Effect& e) {
    const int rider = e.arg(3);
    involve(rider);
    lost(who(rider), Missing::unaccounted, e.number());
}

/// The player stops the bolting horse.
void playerStopsHorse(const Effect& e) {
    const int rider = e.arg(3);
    involve(rider);
    meet(rider);
    gratitude(rider, +30);
    prestige(player, +1);
    mayLove(rider, player, +30);
}

constexpr Row rows[] = {
    {Event::poisonedAtParty, poisonedAtParty},
    {withPlayer(Event::poisonedAtParty), poisonedAtPartyWithPlayer},
    {Event::plotsAgainstPregnantGuest, plotsAgainstPregnantGuest},
    {Event::plotsPoisoning, plotsPoisoning},
    {withPlayer(Event::plotsAgainstPregnantGuest), playerFoilsPlot},
    {withPlayer(Event::plotsPoisoning), playerFoilsPlot},
    {awakened(Event::plotsAgainstPregnantGuest), plotsAgainstPregnantGuestAwakened},
    {awakened(Event::plotsPoisoning), plotsPoisoningAwakened},
    {Event::pregnantGuestFalls, pregnantGuestFalls},
    {withPlayer(Event::pregnantGuestFalls), pregnantGuestFallsWithPlayer},
    {Event::plotsMishap, plotsMishap},
    {withPlayer(Event::plotsMishap), plotsMishapWithPlayer},
    {awakened(Event::plotsMishap), plotsMishapAwakened},
    {Event::assassinStrikes, assassinStrikes},
    {withPlayer(Event::assassinStrikes), assassinStrikesWithPlayer},
    {awakened(Event::assassinStrikes), assassinStrikesAwakened},
    {Event::shieldsBeloved, shieldsBeloved},
    {withPlayer(Event::shieldsBeloved), shieldsBelovedWithPlayer},
    {Event::shieldsBelovedOverPartner, shieldsBelovedOverPartner},
    {Event::hurtInAttack, hurtInAttack},
    {withPlayer(Event::hurtInAttack), hurtInAttackWithPlayer},
    {awakened(Event::hurtInAttack), hurtInAttackAwakened},
    {Event::hurtByGuest, hurtByGuest},
    {withPlayer(Event::hurtByGuest), hurtByGuestWithPlayer},
    {Event::horseMaddenedByEnemy, horseMaddenedByEnemy},
    {withPlayer(Event::horseMaddenedByEnemy), horseMaddenedByEnemyWithPlayer},
    {awakened(Event::horseMaddenedByEnemy), horseMaddenedByEnemyAwakened},
    {Event::boltingHorseStopped, boltingHorseStopped},
    {Event::carriedOffByHorse, carriedOffByHorse},
    {withPlayer(Event::boltingHorseStopped), playerStopsHorse},
    {withPlayer(Event::carriedOffByHorse), playerStopsHorse},
};

} // namespace

Rows partyPerilsRows() { return rows; }

} // namespace effects
