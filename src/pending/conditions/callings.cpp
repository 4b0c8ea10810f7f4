// When the past life's events come again: guards, traders, beggars and the temple.
#include "pending/conditions/subjects.h"
#include "pending/conditions/terms.h"

namespace planned {
namespace {

/// A monk is put out of the order.
void leavesMonkhood(Plan& plan) {
    const int monk = plan[5];
    plan.block();
    if (!live(monk) || job(monk) != Office::monk) plan.cancel();
}

/// A beggar has a hard day.
void beggarSuffers(Plan& plan) {
    const int beggar = plan[6];
    if (!live(beggar) || job(beggar) != Office::outcast) return plan.cancel();
    plan.endUnlessAwake(beggar);
}

/// A palace guard's day on duty.
void guardOnDuty(Plan& plan) {
    const int guard = plan[6];
    plan.block();
    if (!live(guard) || job(guard) != Office::palaceGuard || awake(guard)) return plan.cancel();
    plan.end();
}

/// A trader's child helps at the stall.
void traderChildHelps(Plan& plan) {
    const int child = plan[6];
    if (live(child) && loyalty(child, player) < -29) plan.block();
    if (!live(child) || job(child) != Office::merchant || age(child) > 15 || awake(child)) return plan.cancel();
    plan.end();
}

/// A merchant's kindness to a child he is fond of, while the child is 15 or under and they are together.
void traderTreatsChild(Plan& plan) {
    const int trader = plan[6], child = plan[7];
    if (!together(trader, child) || age(child) > 15 || loyalty(trader, child) < 30 || loyalty(child, trader) < 0 ||
        job(trader) != Office::merchant)
        return plan.cancel();
    if ((!metPlayer(trader) && !metPlayer(child)) || loyalty(trader, player) < 0 || loyalty(child, player) < 0)
        plan.block();
    plan.end();
}

/// A trader's kindness wins the heart of a poor customer.
void traderWinsCustomer(Plan& plan) {
    const int trader = plan[6], customer = plan[8];
    if (!together(trader, customer) || !aged(customer, 16, 30) || age(trader) < 16 || wealthy(customer) ||
        job(trader) != Office::merchant)
        return plan.cancel();
    plan.end();
}

/// A trader's day in the shop; the first two kinds win fame.
void traderMindsShop(Plan& plan) {
    const int trader = plan[6], kind = plan[7];
    if (kind == 2) plan.block();
    if (!live(trader) || age(trader) < 16 || job(trader) != Office::merchant) return plan.cancel();
    plan.end();
}

/// A novice's day at the temple.
void noviceAtTemple(Plan& plan) {
    const int novice = plan[6];
    plan.block();
    if (!live(novice) || job(novice) != Office::monk || age(novice) > 15 || awake(novice)) return plan.cancel();
    plan.end();
}

/// A monk's day at the temple.
void monkAtTemple(Plan& plan) {
    const int monk = plan[6];
    if (!live(monk) || !religious(monk) || age(monk) < 16) return plan.cancel();
    if (!metPlayer(monk) || loyalty(monk, player) < 0) plan.block();
    plan.end();
}

/// A neighbour has a temple lot explained by a monk.
void monkMeetsLayman(Plan& plan) {
    const int layman = plan[6], monk = plan[8];
    if (!together(layman, monk) || job(monk) != Office::monk || age(monk) <= 15 || age(layman) <= 9 ||
        inPalace(layman) || religious(layman))
        return plan.cancel();
    if (loyalty(layman, player) < 0) plan.block();
    plan.end();
}

/// A monk says prayers for a friend.
void monkBlessesFriend(Plan& plan) {
    const int monk = plan[6], layman = plan[8];
    plan.block();
    if (!together(monk, layman) || !religious(monk) || age(monk) < 16 || religious(layman) ||
        loyalty(layman, monk) < 30 || lowborn(layman))
        return plan.cancel();
    plan.end();
}

/// The new year's rites stand while the abbot lives and holds his office.
void abbotLeadsNewYearRite(Plan& plan) {
    const int abbot = plan[6];
    if (!live(abbot) || job(abbot) != Office::abbot) return plan.cancel();
    if (loyalty(abbot, player) < 0) plan.block();
    plan.end();
}

/// A devotee calls on a cleric.
void devoteeVisitsMonk(Plan& plan) {
    const int abbot = plan[6], devotee = plan[8];
    if (!together(abbot, devotee) || job(abbot) != Office::abbot || age(devotee) < 10 || loyalty(devotee, abbot) < 30 ||
        religious(devotee))
        return plan.cancel();
    if (loyalty(abbot, player) < 0) plan.block();
    plan.end();
}

/// A palace guard retires for age.
void guardRetires(Plan& plan) {
    const int guard = plan[5];
    plan.block();
    if (!live(guard) || job(guard) != Office::palaceGuard) plan.cancel();
}

constexpr Condition conditions[] = {
    {Event::leavesMonkhood, leavesMonkhood},
    {Event::beggarSuffers, beggarSuffers},
    {Event::guardOnDuty, guardOnDuty},
    {Event::traderChildHelps, traderChildHelps},
    {Event::traderTreatsChild, traderTreatsChild},
    {Event::traderWinsCustomer, traderWinsCustomer},
    {Event::traderMindsShop, traderMindsShop},
    {Event::noviceAtTemple, noviceAtTemple},
    {Event::monkAtTemple, monkAtTemple},
    {Event::monkMeetsLayman, monkMeetsLayman},
    {Event::monkBlessesFriend, monkBlessesFriend},
    {Event::abbotLeadsNewYearRite, abbotLeadsNewYearRite},
    {Event::devoteeVisitsMonk, devoteeVisitsMonk},
    {Event::guardRetires, guardRetires},
};

} // namespace

Conditions callingsConditions() { return conditions; }

} // namespace planned
