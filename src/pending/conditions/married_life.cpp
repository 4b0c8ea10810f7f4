// When the past life's events come again: spouses, the betrothed and their in-laws.
#include "pending/conditions/subjects.h"
#include "pending/conditions/terms.h"

namespace planned {
namespace {

/// Whether a wife lives under a parent of her living husband who outweighs her.
bool underInLaw(int wife, int inLaw) {
    return together(wife, inLaw) && !male(wife) && eff(inLaw) >= eff(wife) && live(partner(wife)) &&
           isParent(inLaw, partner(wife));
}

/// Whether two are married and live at one place.
bool liveAsSpouses(int one, int other) { return together(one, other) && wedTo(one, other); }

/// Whether someone loves a spouse whose heart is elsewhere.
bool isNeglectedBy(int one, int spouse) {
    return liveAsSpouses(one, spouse) && inLove(one, spouse) && !inLove(spouse, one) &&
           findlove(who(spouse), /*notleave=*/false) != -1;
}

/// Whether someone is well disposed to a spouse at hand, and has not lost their heart to the player.
bool isFondOf(int one, int spouse) {
    return liveAsSpouses(one, spouse) && loyalty(one, spouse) > 0 && belovedOf(one) != player;
}

/// Spouses kept apart by duty grow distant.
void spousesDriftApart(Plan& plan) {
    const int one = plan[6], spouse = plan[8];
    if (!live(one, spouse) || partner(one) != spouse || engaged(spouse) || together(one, spouse)) return plan.cancel();
    plan.end();
}

/// Chafes at a betrothal to someone far higher.
void unequalBetrothalChafes(Plan& plan) {
    const int one = plan[6], betrothed = plan[8];
    if (!live(one, betrothed) || partner(one) != betrothed || !engaged(one)) return plan.cancel();
    if (eff(betrothed) - eff(one) <= 499 || eff(betrothed) / std::max(eff(one), 1) <= 2) return plan.cancel();
    plan.end();
}

/// A parent-in-law reproaches a childless wife.
void inLawWantsHeir(Plan& plan) {
    const int wife = plan[6], inLaw = plan[8];
    if (!underInLaw(wife, inLaw) || who(wife).marryyear <= 2 || !who(wife).cds.empty()) return plan.cancel();
    if (eff(player) < eff(inLaw)) plan.block();
    plan.end();
}

/// A wife waits on a parent-in-law.
void attendsInLaw(Plan& plan) {
    const int wife = plan[6], inLaw = plan[8];
    plan.block();
    if (!underInLaw(wife, inLaw)) return plan.cancel();
    plan.carry(9, !betterAt(Skill::intrigue, wife, inLaw) && who(wife).skill(Skill::intrigue) < 4);
    plan.end();
}

/// A husband who is fond of his wife dotes on her.
void dotesOnWife(Plan& plan) {
    const int husband = plan[6], wife = plan[7];
    plan.block();
    if (!isFondOf(husband, wife) || female(husband) || awake(husband)) return plan.cancel();
    plan.end();
}

/// Does a spouse a kindness.
void caresForSpouse(Plan& plan) {
    const int one = plan[6], spouse = plan[7];
    plan.block();
    if (!isFondOf(one, spouse) || loyalty(spouse, one) <= 0 || awake(one)) return plan.cancel();
    plan.end();
}

/// Spouses spend the night together.
void spousesSpendNight(Plan& plan) {
    const int one = plan[6], spouse = plan[7];
    plan.block();
    if (!isFondOf(one, spouse) || loyalty(spouse, one) <= 0 || belovedOf(spouse) == player) return plan.cancel();
    if ((belovedOf(one) != -1 && love(one, spouse) <= 59) || (belovedOf(spouse) != -1 && love(spouse, one) <= 59))
        return plan.cancel();
    plan.end();
}

/// Falls ill over a spouse who loves another.
void sickensFromNeglect(Plan& plan) {
    const int neglected = plan[6], spouse = plan[7];
    if (playerSkill(Skill::medicine) < 3) plan.block();
    if (!isNeglectedBy(neglected, spouse) || awake(neglected)) return plan.cancel();
    plan.end();
}

/// Loses heart over a spouse who loves another.
void hurtByColdSpouse(Plan& plan) {
    const int neglected = plan[6], spouse = plan[7];
    plan.block();
    if (!isNeglectedBy(neglected, spouse)) return plan.cancel();
    plan.end();
}

/// Is slighted by a cold betrothed.
void slightedByBetrothed(Plan& plan) {
    const int one = plan[6], betrothed = plan[7];
    if (!live(one, betrothed) || one == player || betrothed == player || !engaged(one) || partner(one) != betrothed ||
        love(betrothed, one) > 29)
        return plan.cancel();
    if (loyalty(one, player) < 0) plan.block();
    plan.end();
}

constexpr Condition conditions[] = {
    {Event::spousesDriftApart, spousesDriftApart},
    {Event::unequalBetrothalChafes, unequalBetrothalChafes},
    {Event::inLawWantsHeir, inLawWantsHeir},
    {Event::attendsInLaw, attendsInLaw},
    {Event::dotesOnWife, dotesOnWife},
    {Event::caresForSpouse, caresForSpouse},
    {Event::spousesSpendNight, spousesSpendNight},
    {Event::sickensFromNeglect, sickensFromNeglect},
    {Event::hurtByColdSpouse, hurtByColdSpouse},
    {Event::slightedByBetrothed, slightedByBetrothed},
};

} // namespace

Conditions marriedLifeConditions() { return conditions; }

} // namespace planned
