// When the past life's events come again: the missing, and rescuers true and false.
#include "pending/conditions/subjects.h"
#include "pending/conditions/terms.h"

namespace planned {
namespace {

/// Whether a claimant is at hand and trusted by the true rescuer, so as to know the story.
bool knowsRescue(int claimant, int rescuer, int rescued) {
    return together(claimant, rescuer) && live(rescued) && loyalty(rescuer, claimant) > 0;
}

/// Whether the mutual friend is at hand, if the occasion is one that needs such a friend.
bool occasionHolds(const Plan& plan, int rescued, int other) {
    if (!oneOf(plan[7], {-31, -41})) return true;
    const int witness = plan[8];
    return together(witness, rescued) && loyalty(rescued, witness) >= 1 && loyalty(other, witness) >= 1;
}

/// Whether someone who was rescued meets the one who did it.
bool meetsRescuer(const Plan& plan, int rescued, int rescuer) {
    return together(rescued, rescuer) && who(rescuer).didsave.contains(rescued) &&
           occasionHolds(plan, rescued, rescuer);
}

/// Looks after a rescuer who has lost office.
void helpsFallenBenefactor(Plan& plan) {
    const int rescuer = plan[5], helper = plan[8];
    if (!together(rescuer, helper) || who(helper).ben != rescuer || job(rescuer) >= 0) return plan.cancel();
    plan.carry(6, job(rescuer));
    plan.end();
}

/// The rescued officer takes the false claimant for his rescuer.
void creditsFalseRescuer(Plan& plan) {
    const int rescued = plan[6], claimant = plan[11];
    if (!live(rescued, claimant) || who(rescued).ben != -1 || who(rescued).fakeben != claimant) return plan.cancel();
    plan.end();
}

/// Someone who has gone missing comes back, if still alive.
void missingComesBack(Plan& plan) {
    const int missing = plan[6];
    if (!dns::checklive1(missing)) plan.cancel();
}

/// Someone missing is found and rescued.
void foundAndRescued(Plan& plan) {
    const int rescued = plan[9];
    if (!dns::checklive1(rescued)) plan.cancel();
}

/// Is rescued without learning by whom.
void rescuedByStranger(Plan& plan) {
    const int rescued = plan[6], rescuer = plan[9];
    if (rescuer == player) plan.block();
    if (!dns::checklive1(rescued)) plan.cancel();
}

/// A bad friend schemes to pass for the rescuer.
void stealsCreditForRescue(Plan& plan) {
    const int claimant = plan[6], rescuer = plan[8], rescued = plan[9];
    plan.block();
    if (!knowsRescue(claimant, rescuer, rescued) || infamy(claimant) <= 49) return plan.cancel();
    plan.end();
}

/// Learns who the true rescuer is, and that another was not.
void trueRescuerRevealed(Plan& plan) {
    const int rescued = plan[6], rescuer = plan[11];
    if (!meetsRescuer(plan, rescued, rescuer)) return plan.cancel();
    if (who(rescued).ben == -1) plan.turnInto(Event::rescuerFoundAtLast);
    plan.end();
}

/// Learns at last who the rescuer was.
void rescuerFoundAtLast(Plan& plan) {
    const int rescued = plan[6], rescuer = plan[11];
    if (!meetsRescuer(plan, rescued, rescuer)) return plan.cancel();
    if (const person& p = who(rescued); p.ben != -1 && p.ben == p.fakeben) plan.turnInto(Event::trueRescuerRevealed);
    plan.end();
}

/// A friend comes to be taken for the rescuer.
void mistakenForRescuer(Plan& plan) {
    const int claimant = plan[6], rescuer = plan[8], rescued = plan[9];
    plan.block();
    if (!knowsRescue(claimant, rescuer, rescued) || awake(claimant)) return plan.cancel();
    plan.end();
}

/// Someone who was rescued takes the wrong person for the rescuer.
void meetsFalseRescuer(Plan& plan) {
    const int rescued = plan[6], claimant = plan[11];
    if (!together(rescued, claimant) || who(rescued).fakeben != claimant || awake(rescued) ||
        !occasionHolds(plan, rescued, claimant))
        return plan.cancel();
    plan.end();
}

constexpr Condition conditions[] = {
    {Event::helpsFallenBenefactor, helpsFallenBenefactor}, {Event::creditsFalseRescuer, creditsFalseRescuer},
    {Event::missingBroughtBack, missingComesBack},         {Event::missingWalksHome, missingComesBack},
    {Event::missingReturnsShamed, missingComesBack},       {Event::foundAndRescued, foundAndRescued},
    {Event::rescuedByStranger, rescuedByStranger},         {Event::stealsCreditForRescue, stealsCreditForRescue},
    {Event::trueRescuerRevealed, trueRescuerRevealed},     {Event::rescuerFoundAtLast, rescuerFoundAtLast},
    {Event::mistakenForRescuer, mistakenForRescuer},       {Event::believesFalseRescuer, meetsFalseRescuer},
    {Event::mistakesRescuer, meetsFalseRescuer},
};

} // namespace

Conditions rescuesConditions() { return conditions; }

} // namespace planned
