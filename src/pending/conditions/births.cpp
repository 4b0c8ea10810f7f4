// When the past life's events come again: pregnancy, birth and paternity.
#include "pending/conditions/subjects.h"
#include "pending/conditions/terms.h"

namespace planned {
namespace {

/// Whether a wife has cause to end her pregnancy: she hates her husband, or the child is a lover's.
bool dreadsChild(int wife, int husband) {
    const int father = who(wife).par0;
    if (father != -1 && father != husband) return has(wife, Flag::illicitPregnancy);
    return loyalty(wife, husband) < -29;
}

/// Whether the past life showed that a child was not this man's, which is what the player could tell.
bool fatheredByAnother(const person& pastChild, int father) { return pastChild.fa0 != -1 && pastChild.fa0 != father; }

/// What a miscarriage does to the mother, which takes this skill in medicine to avert.
void afterMiscarriage(Plan& plan, int level) {
    const int mother = plan[6];
    plan.blockUnlessTreatable(mother, level);
    if (!live(mother) || !checkpreg(who(mother), /*c20=*/true, /*c3=*/true)) plan.cancel();
}

/// A woman of the palace ends a pregnancy she cannot own.
void palaceMiscarriage(Plan& plan) {
    const int woman = plan[6];
    plan.block();
    if (!live(woman) || hasConceived(woman)) plan.cancel();
}

/// A child is born.
void givesBirth(Plan& plan) {
    const int mother = plan[6], kind = plan[9], father = plan[13], realFather = plan[14];
    if (realFather == -1 || realFather == father || kind == BirthKind::loverNamed) plan.block();
    if (!live(mother) || !canbirth(who(mother))) plan.cancel();
}

/// A husband finds his wife about to end her pregnancy.
void husbandFindsAbortifacient(Plan& plan) {
    // The record names the husband first and the wife after him; it is her pregnancy and her husband that count.
    const int wife = plan[7];
    if (!live(wife)) return plan.cancel();
    const int husband = partner(wife);
    if (!together(wife, husband) || !pregnant(wife) || awake(husband) || !dreadsChild(wife, husband))
        return plan.cancel();
    plan.carryTitled(6, husband);
    plan.end();
}

/// A wife ends her pregnancy.
void endsPregnancy(Plan& plan) {
    const int wife = plan[6];
    plan.block();
    if (!live(wife) || !live(partner(wife)) || !pregnant(wife) || !dreadsChild(wife, partner(wife)))
        return plan.cancel();
    plan.end();
}

/// Two mothers' babies are exchanged.
void babiesSwapped(Plan& plan) {
    const int mother = plan[6];
    if (!live(mother) || !canbirth(who(mother)) || awake(mother)) plan.cancel();
}

/// A pregnant guest has a fall.
void pregnantGuestFalls(Plan& plan) {
    const int guest = plan[6];
    plan.blockUnlessTreatable(guest, 3);
    if (!live(guest) || !pregnant(guest) || awake(guest)) plan.cancel();
}

/// A death in childbirth is blocked while a physician could save the mother, and lapses when she is no longer with
/// child.
void diesInChildbirth(Plan& plan) {
    const int mother = plan[6];
    plan.blockUnlessTreatable(mother, 5);
    if (!live(mother) || hasConceived(mother) || awake(mother)) plan.cancel();
}

/// The true father owns a child born out of wedlock.
void trueFatherAcknowledges(Plan& plan) {
    const int child = plan[6], father = plan[8];
    const person* pastChild = dns::persons_past.find(child);
    if (!pastChild || !fatheredByAnother(*pastChild, father)) plan.block();
}

/// A father denies a child: nothing can prevent it, but the record must name him.
void trueFatherDenies(Plan& plan) { plan.require(8); }

/// A house takes in or refuses a child born outside it.
void fathersHouseDecides(Plan& plan) {
    const int child = plan[6], father = plan[8];
    if (!fatheredByAnother(who(child, /*ispast=*/true), father)) plan.block();
}

/// Falls ill after losing a pregnancy.
void illAfterMiscarriage(Plan& plan) { afterMiscarriage(plan, 4); }

/// Dies after losing a pregnancy.
void diesAfterMiscarriage(Plan& plan) { afterMiscarriage(plan, 7); }

/// Loses a pregnancy through ill health.
void miscarriesFromWeakness(Plan& plan) {
    const int mother = plan[6];
    if (!live(mother) || !pregnant(mother)) return plan.cancel();
    const int physician = plan.blockUnlessTreatable(mother, 4);
    if (plan.accepted()) plan.carry(7, physician);
    plan.end();
}

constexpr Condition conditions[] = {
    {Event::palaceMiscarriage, palaceMiscarriage},
    {Event::givesBirth, givesBirth},
    {Event::husbandFindsAbortifacient, husbandFindsAbortifacient},
    {Event::endsPregnancy, endsPregnancy},
    {Event::babiesSwapped, babiesSwapped},
    {Event::pregnantGuestFalls, pregnantGuestFalls},
    {Event::diesInChildbirth, diesInChildbirth},
    {Event::trueFatherAcknowledges, trueFatherAcknowledges},
    {Event::trueFatherDenies, trueFatherDenies},
    {Event::takenInByFathersHouse, fathersHouseDecides},
    {Event::refusedByFathersHouse, fathersHouseDecides},
    {Event::fosterChildsBabyAcknowledged, fathersHouseDecides},
    {Event::illAfterMiscarriage, illAfterMiscarriage},
    {Event::diesAfterMiscarriage, diesAfterMiscarriage},
    {Event::miscarriesFromWeakness, miscarriesFromWeakness},
};

} // namespace

Conditions birthsConditions() { return conditions; }

} // namespace planned
