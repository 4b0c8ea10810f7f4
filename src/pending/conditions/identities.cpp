// When the past life's events come again: lost and swapped children and lost memories.
#include "pending/conditions/subjects.h"
#include "pending/conditions/terms.h"

namespace planned {
namespace {

/// Whether a child who was swapped at birth, unknown to all, is at someone's place.
bool meetsSwappedChild(int seeker, int child) {
    return together(seeker, child) && who(child).changeid != -1 && !has(child, Flag::swapRevealed);
}

/// The ending of a recognition, which goes otherwise when one of the two remembers the past life.
void endRecognition(Plan& plan, int seeker, int found) {
    plan.end(awake(seeker) ? Band::awakened : awake(found) ? Band::awakenedOther : 0);
}

/// Whether `other` was close to an earlier self of `p` that has not come to light.
bool knewFormerSelf(const person& p, int other) {
    if (p.has(Flag::forgotOtherLife) && !p.has(Flag::metForgottenPartner) && p.lostmemoryid != -1 &&
        partner(p.lostmemoryid) == other)
        return true;
    if (p.beforlostmemoryid != -1 && !p.has(Flag::formerSelfFound) && loyalty(other, p.beforlostmemoryid) >= 1)
        return true;
    return p.beforleaveid != -1 && !p.has(Flag::recognisedByKin) && !p.has(Flag::pastBuried) &&
           loyalty(other, p.beforleaveid) >= 1;
}

/// Notices a likeness and starts asking about a swapped child.
void suspectsSwappedChild(Plan& plan) {
    const int seeker = plan[6], child = plan[11];
    if (!meetsSwappedChild(seeker, child)) return plan.cancel();
    endRecognition(plan, seeker, child);
}

/// Feels drawn to a swapped child without knowing why.
void warmsToSwappedChild(Plan& plan) {
    const int relative = plan[6], child = plan[11];
    if (!meetsSwappedChild(relative, child) || loyalty(relative, who(child).changeid) < 1) return plan.cancel();
    endRecognition(plan, relative, child);
}

/// A lost child is brought home, or an impostor in its place.
void lostChildClaimed(Plan& plan) {
    const int seeker = plan[6], claimant = plan[8], lostChild = plan[11];
    if (!live(seeker) || !known(claimant) || !known(lostChild) || who(lostChild).beforlostid == -1 || age(seeker) <= 15)
        return plan.cancel();
    if (has(lostChild, seeker == lostChild ? Flag::claimedOwnPlace : Flag::sentImpostor)) return plan.cancel();
    if (!plan.due()) return;
    if (const int pretended = who(claimant).fakeid; pretended != -1 && !has(lostChild, Flag::claimedOwnPlace)) {
        plan.carry(9, pretended);
        plan.carry(10, dns::checklive1(pretended));
    }
    if (plan.state() == Pending::open && seeker != lostChild && awakenedKin(claimant, 0) != -1)
        return plan.write(Band::awakened);
    plan.endByChoice();
}

/// Goes missing and lives on as another, without memory.
void vanishesWithoutMemory(Plan& plan) {
    const int lost = plan[5];
    if (!dns::checklive1(lost)) plan.cancel();
}

/// A relative is drawn to a stranger who is the family's lost child.
void noticesLostChild(Plan& plan) {
    const int relative = plan[6], stranger = plan[11];
    if (!together(relative, stranger) || who(stranger).beforlostid == -1 ||
        loyalty(relative, who(stranger).beforlostid) < 1)
        return plan.cancel();
    endRecognition(plan, relative, stranger);
}

/// Recognises a stranger as missing kin.
void recognisesMissingKin(Plan& plan) {
    const int one = plan[6], other = plan[11];
    if (!together(one, other) || !knewFormerSelf(who(one), other)) return plan.cancel();
    plan.end();
}

/// The lost memory returns.
void memoryStirs(Plan& plan) {
    const int amnesiac = plan[6];
    plan.block();
    if (!live(amnesiac) || who(amnesiac).beforlostmemoryid == -1 || has(amnesiac, Flag::forgotOtherLife) ||
        has(amnesiac, Flag::formerSelfFound))
        return plan.cancel();
    plan.end();
}

/// An inquiry proves who the lost child is.
void lostChildTraced(Plan& plan) {
    const int inquirer = plan[6], found = plan[8], lostSelf = plan[10];
    plan.block();
    if (!live(inquirer, found) || !known(lostSelf) || who(inquirer).lookinto != found) return plan.cancel();
    plan.carry(11, who(lostSelf).fakeid);
    plan.end();
}

/// An inquiry proves that two children were swapped.
void swapUncovered(Plan& plan) {
    const int inquirer = plan[6], child = plan[8];
    plan.block();
    if (!live(inquirer) || who(inquirer).lookinto != child || has(child, Flag::swapRevealed)) return plan.cancel();
    plan.end();
}

/// A parent keeps the swapped child it raised as a foster child.
void keptAsFosterChild(Plan& plan) {
    const int parent = plan[6], child = plan[8];
    if (live(parent) && eff(player) < eff(parent) + 1000) plan.block();
    if (!live(parent, child) || loyalty(parent, child) < 0) plan.cancel();
}

/// A swapped child stays on as a foster child.
void refusesToLeaveFosterHome(Plan& plan) {
    const int child = plan[5];
    if (!live(child)) return plan.cancel();
    const auto dotes = [child](int parent) { return live(parent) && loyalty(parent, child) > 69; };
    if (child != Cast::falseHeiress && (infamy(child) <= 50 || !(dotes(who(child).fa) || dotes(who(child).mo))))
        return plan.cancel();
    if (eff(player) < eff(child) + 1000) plan.block();
}

constexpr Condition conditions[] = {
    {Event::suspectsSwappedChild, suspectsSwappedChild}, {Event::warmsToSwappedChild, warmsToSwappedChild},
    {Event::lostChildClaimed, lostChildClaimed},         {Event::vanishesWithoutMemory, vanishesWithoutMemory},
    {Event::suspectsLostChild, noticesLostChild},        {Event::warmsToLostChild, noticesLostChild},
    {Event::recognisesMissingKin, recognisesMissingKin}, {Event::memoryStirs, memoryStirs},
    {Event::lostChildTraced, lostChildTraced},           {Event::swapUncovered, swapUncovered},
    {Event::keptAsFosterChild, keptAsFosterChild},       {Event::refusesToLeaveFosterHome, refusesToLeaveFosterHome},
};

} // namespace

Conditions identitiesConditions() { return conditions; }

} // namespace planned
