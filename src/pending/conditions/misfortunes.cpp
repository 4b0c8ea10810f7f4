// When the past life's events come again: plots, attacks and accidents.
#include "pending/conditions/subjects.h"
#include "pending/conditions/terms.h"
#include "player/story/steps.h"

namespace planned {
namespace {

/// Whether an enemy is wicked and bitter enough to seek a life, and can reach the victim.
bool seeksLife(int enemy, int victim) {
    return together(enemy, victim) && !inPalace(victim) && age(enemy) >= 16 && age(victim) >= 16 &&
           infamy(enemy) >= 50 && loyalty(enemy, victim) < -29;
}

/// The trusted friend through whom the victim is reached: the same as before if possible, else the enemy acts alone.
int accompliceAgainst(int victim, int former, int enemy) {
    if (together(former, victim) && loyalty(victim, former) >= 1 && !(awake(former) && age(former) < 16) &&
        !inPalace(former))
        return former;
    for (const auto& [id, trust] : who(victim).loyalty) {
        if (trust > 0 && atLeisure(id) && together(id, victim) && !awake(id) && age(id) >= 16 && !inPalace(id) &&
            chance(0.05F))
            return id;
    }
    return enemy;
}

/// An awakened relative at hand, who is then named in `cell` of the outcome. False when there is none.
bool relativeStepsIn(Plan& plan, int victim, int cell) {
    const int relative = awakenedKin(victim, 2);
    if (relative != -1) plan.carry(cell, relative);
    return relative != -1;
}

/// The skill in medicine that a harm takes, by a table that starts at harm `first`.
int severityOf(int harm, int first, std::initializer_list<int> levels) {
    return inRange(harm - first, 0, static_cast<int>(levels.size()) - 1) ? at(levels, harm - first) : 0;
}

/// The skill in medicine that the wound of an attack takes.
int woundSeverity(int harm) { return severityOf(harm, 1, {3, 5, 5, 7, 1, 8}); }

/// Whether two guests are of the age and the standing to ride out together.
bool rideTogether(int one, int other) {
    return together(one, other) && aged(one, 16, 36) && aged(other, 16, 36) && !lowborn(one) && !lowborn(other);
}

/// A man pulls a woman from the pond at a party, which compromises her.
void rescuedFromPond(Plan& plan) {
    const int man = plan[6], woman = plan[11], rival = plan[16];
    if (!live(man, woman) || (rival != -1 && !(live(rival) && infamy(rival) > 29 && loyalty(rival, woman) < 10)))
        return plan.cancel();
    if (loyalty(man, woman) < 0 && love(man, woman) <= 0) return plan.cancel();
    if (awake(woman) && woman != player) plan.block();
}

/// A disloyal servant leads the master's child astray at a party.
void servantAbandonsChild(Plan& plan) {
    const int servant = plan[7], child = plan[8];
    if (!live(child, servant) || !atHome(child, servant) || !aged(child, 3, 10) || job(servant) != Office::servant)
        return plan.cancel();
    const int master = masterOf(servant);
    if (!isParent(master, child) || loyalty(servant, master) >= 0 || awake(child)) plan.cancel();
}

/// A schemer lures a guest into a room with an admirer.
void schemerSetsTrap(Plan& plan) {
    const int schemer = plan[9], victim = plan[11], admirer = plan[13];
    if (!together(admirer, victim) || !together(admirer, schemer) || !inLove(admirer, victim) ||
        loyalty(schemer, victim) >= 1 || infamy(admirer) <= 39)
        return plan.cancel();
    if (admirer == partner(victim) && who(victim).waitm == 0) return plan.cancel();
    if (awake(victim)) plan.block();
}

/// A guest is poisoned, and falls ill or at outcomes 1 and 3 dies.
void poisonedAtParty(Plan& plan) {
    const int victim = plan[6];
    plan.blockUnlessTreatable(victim, 6);
}

/// A jealous guest plots against a pregnant one.
void plotsAgainstPregnantGuest(Plan& plan) {
    const int plotter = plan[6], victim = plan[11];
    if (!together(plotter, victim) || loyalty(plotter, victim) >= 50 || !pregnant(victim)) return plan.cancel();
    if (!inLove(plotter, partner(victim) != -1 ? partner(victim) : who(victim).par0)) return plan.cancel();
    if (awake(victim)) plan.block();
}

/// A guest has an enemy's cup poisoned.
void plotsPoisoning(Plan& plan) {
    const int plotter = plan[6], victim = plan[11];
    if (!together(plotter, victim) || loyalty(plotter, victim) >= -29) plan.cancel();
}

/// A guest arranges a mishap for an enemy.
void plotsMishap(Plan& plan) {
    const int plotter = plan[6], victim = plan[12];
    if (!together(plotter, victim) || lowborn(plotter) || loyalty(plotter, victim) >= 0 || !aged(plotter, 16, 36) ||
        infamy(plotter) < 30)
        return plan.cancel();
    if (awake(victim)) plan.block();
}

/// An enemy's plan to murder, with the accomplice worked out when it comes due; an awakened victim or a relative may
/// step in.
void enemyPlotsMurder(Plan& plan) {
    const int enemy = plan[6], victim = plan[8], accomplice = plan[9];
    if (!seeksLife(enemy, victim)) return plan.cancel();
    if (!plan.due()) return;
    plan.carry(9, accompliceAgainst(victim, accomplice, enemy));
    if (!plan.withoutPlayer()) return plan.end();
    if (awake(victim)) plan.carry(11, victim);
    plan.end(awake(victim) || relativeStepsIn(plan, victim, 11) ? Band::awakened : 0);
}

/// An enemy's plan of an accident, which an awakened victim or a relative may step into.
void enemyArrangesAccident(Plan& plan) {
    const int enemy = plan[6], victim = plan[8];
    if (!seeksLife(enemy, victim)) return plan.cancel();
    if (!plan.due() || !plan.withoutPlayer()) return plan.end();
    plan.end(awake(victim) ? Band::awakened : relativeStepsIn(plan, victim, 11) ? Band::awakenedOther : 0);
}

/// An assassin strikes at a party.
void assassinStrikes(Plan& plan) {
    const int target = plan[6];
    if (!live(target)) return plan.cancel();
    if (awake(target)) plan.block();
    const auto exalted = [](int code) { return inRange(code, Office::empressDowager, Office::nobleConsort); };
    if (!exalted(job(target)) && !exalted(who(target).pjob) && target != mightiest(0) && target != mightiest(1))
        plan.cancel();
}

/// A guest comes to harm in an assassin's attack.
void hurtInAttack(Plan& plan) {
    const int guest = plan[6], harm = plan[9];
    plan.blockUnlessTreatable(guest, woundSeverity(harm));
    if (!live(guest) || awake(guest)) plan.cancel();
}

/// A child goes missing at a party.
void childLostAtParty(Plan& plan) {
    const int child = plan[6];
    if (!live(child) || !atHome(child) || !aged(child, 2, 7) || awake(child)) plan.cancel();
}

/// An officer is ambushed.
void ambushedOnCampaign(Plan& plan) {
    const int officer = plan[6], harm = plan[8];
    constexpr int scratch = 5;
    if (!live(officer) || awake(officer)) return plan.cancel();
    const int level = woundSeverity(harm);
    const int physician = plan.physicianFor(officer, level);
    if (physician == -1 && harm != scratch && playerSkill(Skill::medicine) < level) plan.block();
    if (!plan.due()) return;
    if (plan.accepted()) plan.carry(9, physician);
    plan.end(plan.withoutPlayer() && relativeStepsIn(plan, officer, 9) ? Band::awakened : 0);
}

/// Meets with an accident alone.
void meetsMishap(Plan& plan) {
    const int victim = plan[6], harm = plan[12];
    if (!live(victim) || awake(victim)) return plan.cancel();
    const int physician = plan.blockUnlessTreatable(victim, severityOf(harm, 0, {3, 5, 5, 8, 1}));
    if (!plan.due()) return;
    if (plan.accepted()) plan.carry(13, physician);
    plan.end(plan.withoutPlayer() && relativeStepsIn(plan, victim, 14) ? Band::awakened : 0);
}

/// A companion takes the harm of an accident meant for another.
void savedFromMishap(Plan& plan) {
    const int victim = plan[6], companion = plan[11], harm = plan[12];
    if (!together(victim, companion) || !aged(victim, 16, 36) ||
        (!inLove(companion, victim) && loyalty(companion, victim) <= 69) || awake(victim, companion))
        return plan.cancel();
    const int level = severityOf(harm, 0, {3, 5, 5, 7, 1});
    int physician = plan.physicianFor(victim, level);
    if (physician == companion) physician = -1;
    if (physician == -1 && playerSkill(Skill::medicine) < level) plan.block();
    if (!plan.due()) return;
    if (plan.accepted()) plan.carry(13, physician);
    const bool averted =
        plan.withoutPlayer() && (relativeStepsIn(plan, victim, 14) || relativeStepsIn(plan, companion, 14));
    plan.end(averted ? Band::awakened : 0);
}

/// A guest is hurt through another's carelessness.
void hurtByGuest(Plan& plan) {
    const int victim = plan[6], culprit = plan[11];
    if (playerSkill(Skill::martialArts) < 7 && playerSkill(Skill::medicine) < 2) plan.block();
    if (!rideTogether(victim, culprit) || awake(victim, culprit)) plan.cancel();
}

/// An enemy maddens a guest's horse.
void horseMaddenedByEnemy(Plan& plan) {
    const int victim = plan[6], enemy = plan[11];
    const int physician = dns::firstHolder(Office::courtPhysician);
    if (playerSkill(Skill::riding) < 3 && playerSkill(Skill::medicine) < 4 &&
        (!live(physician) || loyalty(physician, player) <= 69))
        plan.block();
    if (!rideTogether(victim, enemy) || loyalty(enemy, victim) >= 0 || awake(victim)) plan.cancel();
}

/// A horse bolts, unless its rider remembers it.
void horseBolts(Plan& plan) {
    const int rider = plan[6];
    if (!live(rider) || awake(rider)) plan.cancel();
}

/// Dies a violent death.
void isKilled(Plan& plan) {
    const int victim = plan[6], manner = plan[7];
    plan.block();
    if (!live(victim) || awake(victim)) return plan.cancel();
    const auto fightsWith = [&](int army) { return isinarmy(who(victim), army) && story(keyOf("onwar", army)); };
    if (manner <= story::Fate::wounded && !fightsWith(Army::first) && !fightsWith(Army::second)) return plan.cancel();
    if (manner == story::Fate::slain && !oneOf(job(victim), {Office::firstRealmKing, Office::secondRealmKing}))
        plan.cancel();
}

/// Does not survive the shame of a sentence.
void diesOfShame(Plan& plan) {
    const int shamed = plan[5];
    if (!live(shamed) || awake(shamed)) plan.cancel();
}

/// Is killed by a plot.
void murdered(Plan& plan) {
    const int means = plan[9];
    if (means == 3) plan.block();
}

constexpr Condition conditions[] = {
    {Event::rescuedFromPond, rescuedFromPond},
    {Event::servantAbandonsChild, servantAbandonsChild},
    {Event::schemerSetsTrap, schemerSetsTrap},
    {Event::poisonedAtParty, poisonedAtParty},
    {Event::plotsAgainstPregnantGuest, plotsAgainstPregnantGuest},
    {Event::plotsPoisoning, plotsPoisoning},
    {Event::plotsMishap, plotsMishap},
    {Event::enemyPlotsMurder, enemyPlotsMurder},
    {Event::enemyArrangesAccident, enemyArrangesAccident},
    {Event::assassinStrikes, assassinStrikes},
    {Event::hurtInAttack, hurtInAttack},
    {Event::childLostAtParty, childLostAtParty},
    {Event::ambushedOnCampaign, ambushedOnCampaign},
    {Event::meetsMishap, meetsMishap},
    {Event::savedFromMishap, savedFromMishap},
    {Event::hurtByGuest, hurtByGuest},
    {Event::horseMaddenedByEnemy, horseMaddenedByEnemy},
    {Event::boltingHorseStopped, horseBolts},
    {Event::carriedOffByHorse, horseBolts},
    {Event::isKilled, isKilled},
    {Event::diesOfShame, diesOfShame},
    {Event::murdered, murdered},
};

} // namespace

Conditions misfortunesConditions() { return conditions; }

} // namespace planned
