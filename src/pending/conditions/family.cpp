// When the past life's events come again: parents, children and siblings.
#include "pending/conditions/subjects.h"
#include "pending/conditions/terms.h"

namespace planned {
namespace {

/// The son who stands out by a measure. The first to pass the bar has a head start over his brothers.
template <class Measure>
int foremostSon(const person& father, int bar, int headStart, Measure measure) {
    int foremost = -1;
    for (const int child : father.cds) {
        if (!dns::checklive1(child) || !male(child) || age(child) < 10 || measure(child) <= bar) continue;
        bar = measure(child) + (foremost == -1 ? headStart : 0);
        foremost = child;
    }
    return foremost;
}

/// Whether a noble has a title to pass on and has not named an heir to it.
bool lacksHeir(const person& noble) {
    if (!oneOf(noble.pjob, {Office::housePrince, Office::duke, Office::marquis, Office::earl})) return false;
    return std::ranges::none_of(noble.cds,
                                [&](int child) { return dns::checklive1(child) && who(child).pjob == noble.pjob + 2; });
}

/// Whether a child born outside marriage is this man's, and has not been acknowledged.
bool unacknowledged(int child, int father) {
    if (!live(child) || !known(father)) return false;
    const person& p = who(child);
    return p.has(Tag::illegitimate) && p.fa0 == father && p.fa0 != p.fa && p.rfa == -1;
}

/// Whether a living man is the father by birth of a living child born outside marriage.
bool sired(int father, int child) {
    return live(child, father) && has(child, Tag::illegitimate) && who(child).fa0 == father;
}

/// Whether someone of the father's house remembers the child with ill will, and shuts the door in time.
bool houseRemembers(int father, int child) {
    const auto bearsGrudge = [child](int id) { return awake(id) && loyalty(id, child) < 0; };
    if (bearsGrudge(father) || (live(partner(father)) && bearsGrudge(partner(father)))) return true;
    return std::ranges::any_of(who(father).cds, [&](int id) { return live(id) && bearsGrudge(id); });
}

/// Whether a young person lives with the partner of one of their parents.
bool isStepchild(int child, int stepParent) {
    if (!together(stepParent, child) || !live(partner(stepParent))) return false;
    return who(partner(stepParent)).cds.contains(child) && !isParent(stepParent, child) && age(child) < 26;
}

/// Whether a step-parent is wicked and has no tie of heart or blood to the child.
bool isCruelTo(int stepParent, int child) {
    return infamy(stepParent) > 49 && loyalty(stepParent, child) <= 49 && !inLove(stepParent, child) &&
           !oneOf(stepParent, {who(child).mo0, who(child).fa0});
}

/// Whether `relative` likes `child` no less than `other`, both being of the child's own family.
/// The rift is planned while the child still stands first with the relative; the plan lapses once that has changed.
bool sidesWith(int relative, int child, int other) {
    return live(child, relative, other) && issfami(who(child), relative) && issfami(who(child), other) &&
           loyalty(relative, child) >= loyalty(relative, other);
}

/// Whether an elder still cares for a younger relative and can get to them. The outcome then says how they are related.
bool looksAfter(Plan& plan, int elder, int younger) {
    if (!together(elder, younger) || !sameSideOfPalaceWall(elder, younger)) return false;
    for (const CaringElder& caring : getfamiolder(who(younger))) {
        if (caring.id != elder) continue;
        plan.carry(6, caring.relation);
        return true;
    }
    return false;
}

/// Whether a man is raising as his own a child that another fathered, and not he himself under an earlier name.
bool raisesAnothersChild(int father, int child) {
    if (!live(child, father) || who(child).fa != father) return false;
    const person& p = who(father);
    return !oneOf(who(child).fa0, {-1, father, p.beforleaveid, p.beforlostid, p.beforlostmemoryid, p.nid});
}

/// A noble asks the ruler to confirm a favourite son as heir.
void namesHeir(Plan& plan) {
    const int noble = plan[6], son = plan[8], refused = plan[9];
    if (!live(noble) || !swaysCourt() || eff(noble) >= eff(ruler())) plan.block();
    if (!live(noble, son) || who(son).fa != noble || awake(noble) || !lacksHeir(who(noble))) return plan.cancel();
    if (son != foremostSon(who(noble), 50, 20, [&](int child) { return loyalty(noble, child); })) return plan.cancel();
    if (!plan.due()) return;
    // The player's word turns the ruler's answer round.
    plan.carry(
        9, plan.accepted() ? refused == 0 : son != foremostSon(who(noble), 0, 100, eff) && eff(noble) < eff(ruler()));
    plan.end();
}

/// Goes about with a respected parent or mentor.
void accompaniesElder(Plan& plan) {
    const int youth = plan[6], relation = plan[7], elder = plan[8];
    plan.block();
    if (!together(youth, elder) || loyalty(elder, youth) <= 49 || who(elder).pre() < who(youth).pre())
        return plan.cancel();
    const person& p = who(youth);
    if ((relation == Relation::mentor && elder != p.ma) || (relation == Relation::father && elder != p.fa) ||
        (relation == Relation::mother && elder != p.mo))
        return plan.cancel();
    plan.end();
}

/// Seeks out the birth father and is taken in.
void findsBirthFather(Plan& plan) {
    const int child = plan[6], father = plan[8];
    if (!unacknowledged(child, father) || houseRemembers(father, child)) return plan.cancel();
    plan.carry(9, !live(father) ? 1 : awake(father) ? 3 : 0);
    if (!plan.accepted() && loyalty(father, child) < -29) plan.turnInto(Event::turnedAwayByBirthFather);
    plan.endByChoice();
}

/// Seeks out the birth father and is turned away.
void turnedAwayByBirthFather(Plan& plan) {
    const int child = plan[6], father = plan[8];
    if (!unacknowledged(child, father)) return plan.cancel();
    plan.carry(9, !live(father));
    plan.endByChoice();
}

/// The birth father takes his child into the family.
void birthFatherClaimsChild(Plan& plan) {
    const int father = plan[6], child = plan[8];
    plan.block();
    if (!sired(father, child) || loyalty(father, child) < -29 ||
        (who(child).mo != partner(father) && who(child).fa != father))
        plan.cancel();
}

/// A birth father without heirs asks for the child he turned away.
void heirlessFatherReturns(Plan& plan) {
    const int father = plan[6], child = plan[8];
    plan.block();
    if (!sired(father, child) || who(child).rfa != father || age(father) <= 39 || livecdsnum(who(father)) >= 1)
        return plan.cancel();
    plan.carry(9, eff(child) < eff(father));
    plan.endByChoice();
}

/// A step-parent's kindness, while the child is still the step-parent's and not ill-used.
void kindToStepchild(Plan& plan) {
    const int stepParent = plan[6], child = plan[7];
    plan.block();
    if (!isStepchild(child, stepParent) || isCruelTo(stepParent, child)) return plan.cancel();
    plan.end();
}

/// A step-parent's cruelty, while the child is still the step-parent's and ill-used.
void mistreatsStepchild(Plan& plan) {
    const int stepParent = plan[6], child = plan[7];
    if (!isStepchild(child, stepParent) || !isCruelTo(stepParent, child)) return plan.cancel();
    plan.end();
}

/// Leaves home for good to escape an infamous relative.
void fleesInfamousRelative(Plan& plan) {
    const int runaway = plan[6], relative = plan[8];
    if (!together(runaway, relative) || infamy(relative) < 70 || loyalty(runaway, relative) > 9 ||
        infamy(runaway) > 49 || age(runaway) < 16)
        return plan.cancel();
    if (!isParent(relative, runaway) && relative != partner(runaway)) return plan.cancel();
    plan.end();
}

/// A relative is turned against someone by a sibling.
void relativeTakesRivalsSide(Plan& plan) {
    const int other = plan[5], relative = plan[7], child = plan[8];
    if (!sidesWith(relative, child, other)) return plan.cancel();
    plan.end();
}

/// Resents a relative's preference for a sibling.
void envyOfFavouredSibling(Plan& plan) {
    const int other = plan[5], child = plan[6], relative = plan[8];
    if (!sidesWith(relative, child, other)) return plan.cancel();
    plan.endUnlessAwake(other);
}

/// Squabbles with a sibling or cousin.
void siblingsSquabble(Plan& plan) {
    const int one = plan[6], sibling = plan[8];
    const auto squabbles = [](int id) {
        return live(id) && !awake(id) && aged(id, 5, 25) && !married(id) && job(id) >= 0;
    };
    if (!squabbles(one) || !squabbles(sibling) || loyalty(sibling, player) < 0 || loyalty(one, sibling) >= 70)
        return plan.cancel();
    if (!getbroswithfami(who(one), /*withpos=*/true, /*notmarry=*/true, /*checkflag10=*/false).contains(sibling))
        return plan.cancel();
    plan.end();
}

/// An elder nurses a sick younger relative.
void elderNursesSick(Plan& plan) {
    const int elder = plan[5], younger = plan[7];
    if (!looksAfter(plan, elder, younger) || !sick(younger)) return plan.cancel();
    if (plan.accepted()) plan.carry(8, dearToPlayer(younger));
    plan.end();
}

/// An elder gives a younger relative guidance.
void elderGuidesYounger(Plan& plan) {
    const int elder = plan[5], younger = plan[7];
    if (!looksAfter(plan, elder, younger) || loyalty(elder, younger) < 0) return plan.cancel();
    if (loyalty(elder, player) < 1 || loyalty(younger, player) < 1) plan.block();
    plan.end();
}

/// An elder makes something for a younger relative.
void elderMakesKeepsake(Plan& plan) {
    const int elder = plan[5], younger = plan[7];
    plan.block();
    if (!looksAfter(plan, elder, younger) || loyalty(elder, younger) < 50) return plan.cancel();
    plan.end();
}

/// An elder scolds a younger relative.
void elderScolds(Plan& plan) {
    const int elder = plan[5], younger = plan[7];
    if (!looksAfter(plan, elder, younger)) return plan.cancel();
    if (loyalty(younger, player) < 0) plan.block();
    plan.end();
}

/// An old admirer of a lost parent takes an interest in the child.
void seesLostParentInChild(Plan& plan) {
    const int mourner = plan[6], child = plan[8];
    plan.block();
    if (!together(mourner, child) || loyalty(mourner, child) < 0 || !sameSideOfPalaceWall(mourner, child))
        return plan.cancel();
    const int lostParent = female(mourner) ? who(child).fa : who(child).mo;
    if (lostParent == -1 || !inLove(mourner, lostParent) || live(lostParent) || isParent(mourner, child) ||
        has(mourner, Tag::scarred))
        return plan.cancel();
    plan.end();
}

/// A father doubts that a child is his.
void fatherDoubtsChild(Plan& plan) {
    const int father = plan[6], child = plan[7];
    plan.block();
    if (!raisesAnothersChild(father, child) || awake(father)) return plan.cancel();
    plan.carry(9, who(child).mo);
    plan.carry(8, atLeisure(who(child).mo));
    plan.end();
}

/// A father learns that a child is not his.
void fatherLearnsChildNotHis(Plan& plan) {
    const int father = plan[6], child = plan[7];
    plan.block();
    if (!raisesAnothersChild(father, child) || !oneOf(who(child).mo0, {-1, who(child).mo})) return plan.cancel();
    plan.carry(8, who(child).mo);
    plan.carry(9, !atLeisure(child));
    plan.end();
}

/// A father disowns a child.
void childDisowned(Plan& plan) {
    const int father = plan[6], castOut = plan[7];
    if (!known(father)) return plan.cancel();
    if (castOut != 0 || loyalty(father, player) <= 99) plan.block();
}

/// A child of 5 to 35 defies a parent who is with it.
void defiesParent(Plan& plan) {
    const int child = plan[6], parent = plan[7];
    if (!together(child, parent) || awake(child) || !aged(child, 5, 35) || !isParent(parent, child))
        return plan.cancel();
    plan.end();
}

/// Is taunted by a better-placed sibling or cousin.
void taunted(Plan& plan) {
    const int victim = plan[6], taunter = plan[8];
    if (!together(victim, taunter) || !aged(victim, 6, 24) || !aged(taunter, 6, 24) || married(victim) ||
        ismarried(who(taunter), /*withpre=*/true))
        return plan.cancel();
    const person& p = who(victim);
    if ((!isdefo(p) && p.cha() != 3 && (live(p.fa) || live(p.mo))) || !getsisterswithage(p).contains(victim))
        return plan.cancel();
    plan.carry(7, resisterrela(p, taunter));
    plan.endUnlessAwake(victim);
}

constexpr Condition conditions[] = {
    {Event::namesHeir, namesHeir},
    {Event::accompaniesElder, accompaniesElder},
    {Event::findsBirthFather, findsBirthFather},
    {Event::turnedAwayByBirthFather, turnedAwayByBirthFather},
    {Event::birthFatherClaimsChild, birthFatherClaimsChild},
    {Event::heirlessFatherReturns, heirlessFatherReturns},
    {Event::kindToStepchild, kindToStepchild},
    {Event::mistreatsStepchild, mistreatsStepchild},
    {Event::fleesInfamousRelative, fleesInfamousRelative},
    {Event::relativeTakesRivalsSide, relativeTakesRivalsSide},
    {Event::envyOfFavouredSibling, envyOfFavouredSibling},
    {Event::siblingsSquabble, siblingsSquabble},
    {Event::elderNursesSick, elderNursesSick},
    {Event::elderGuidesYounger, elderGuidesYounger},
    {Event::elderMakesKeepsake, elderMakesKeepsake},
    {Event::elderScolds, elderScolds},
    {Event::seesLostParentInChild, seesLostParentInChild},
    {Event::fatherDoubtsChild, fatherDoubtsChild},
    {Event::fatherLearnsChildNotHis, fatherLearnsChildNotHis},
    {Event::childDisowned, childDisowned},
    {Event::defiesParent, defiesParent},
    {Event::taunted, taunted},
};

} // namespace

Conditions familyConditions() { return conditions; }

} // namespace planned
