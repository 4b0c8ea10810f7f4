// Small children in the crowd of the New Year: one strays, another is abandoned by a servant with a grudge.
#include "characters/creation.h"
#include "parties/incidents.h"

namespace parties {
namespace {

/// A child in the capital that has never been anyone else.
bool couldGoAstray(const person& child, int youngest, int oldest) {
    return aged(child, youngest, oldest) && child.pos == Place::capital && child.beforlostid == -1 &&
           child.changeid == -1 && child.beforlostmemoryid == -1 && child.nid == -1 && child.beforleaveid == -1;
}

// Plans take a child within the bounds 2 to 7, while the free draw in childrenGoAstray uses 4 to
// 9. Presence is tested first, so who is asked only about a child that partypContains has found.
bool isForetoldToStray(int child) {
    return dns::partypContains(child, /*withhid=*/false, /*checkflag4=*/true) && couldGoAstray(who(child), 2, 7);
}

bool bearsGrudge(const person& servant, int master) {
    return servant.pos == Place::capital && servant.getloyalty(master) < 0;
}

void stray(int offset, person& child, person* finder, int newSelf) {
    record(Event::childLostAtParty + offset, titled(child), finder ? titled(*finder) : Titled{0, -1}, finder == nullptr,
           newSelf);
}

bool foretoldAbandonment(const Plan& plan) {
    if (!isForetoldToStray(plan[8]) || !dns::checklive(plan[7])) return false;
    person &servant = who(plan[7]), &child = who(plan[8]);
    const int master = servant.master;
    // The grudge must be against the child's own mother or father. If the servant has since passed
    // to another master, the plan is left unclosed and nothing is recorded.
    if (servant.job() != Office::servant || !bearsGrudge(servant, master) || !oneOf(master, {child.mo, child.fa}))
        return false;
    Turn turn = playerOrKinStepsIn(plan.close(), child.id);
    // When the helper drawn is the very servant who abandons the child, the offset goes back to 0,
    // so the plain event is recorded.
    if (turn.helper == servant.id) turn.offset = 0;
    child.addflag(Flag::partyRivalry);
    record(Event::servantAbandonsChild + turn.offset, titled(master), servant.id, child.id, plan[9], turn.helper);
    return true;
}

bool foretoldStraying(const Plan& plan) {
    const int formerFinder = plan[8], newSelf = plan[10];
    // Both kinds of plan can name the same child. Abandonments are handled first and set
    // partyRivalry, so such a child is not lost a second time here.
    if (!isForetoldToStray(plan[6]) || who(plan[6]).has(Flag::partyRivalry)) return false;
    person& child = who(plan[6]);
    const int offset = plan.close();
    const auto notices = [&](const person& p) {
        return p.age() >= 16 && !isTakenUp(p) && (chance(0.01F) || (p.getloyalty(child.id) >= 1 && isAwakened(p)));
    };
    // The plan's own finder needs neither the age nor the draw, only to be alive and a guest.
    // Otherwise firstGuest looks for another, and a null result is recorded by stray as id -1.
    person* finder = dns::checklive(formerFinder) && isGuest(formerFinder) ? &who(formerFinder) : firstGuest(notices);
    child.addflag(Flag::partyRivalry);
    stray(offset, child, finder, newSelf);
    return true;
}

bool isAbandoned(const person& child, int parent) {
    if (!dns::checklive(parent)) return false;
    const int servant = get3006(who(parent), /*only3006=*/true);
    if (servant == -1 || !bearsGrudge(who(servant), parent) || !chance(0.2F)) return false;
    const int newSelf = dns::getapersonid(/*save=*/true);
    record(Event::servantAbandonsChild, titled(parent), servant, child.id, newSelf);
    return true;
}

bool strays(person& child) {
    if (!chance(0.005F)) return false;
    person* finder = firstGuest([&](const person& p) {
        return p.age() >= 16 && p.id != child.mo && p.id != child.fa && !isTakenUp(p) && chance(0.01F);
    });
    const int newSelf = dns::getapersonid(/*save=*/true);
    child.addflag(Flag::partyIncident);
    // Even when somebody noticed the child, about one case in five is recorded without a finder.
    stray(0, child, finder && chance(0.8F) ? finder : nullptr, newSelf);
    return true;
}

} // namespace

void childrenGoAstray(Party& party) {
    int foretold = 0;
    for (const Plan& plan : duePlans(Event::servantAbandonsChild)) foretold += foretoldAbandonment(plan);
    for (const Plan& plan : duePlans(Event::childLostAtParty)) foretold += foretoldStraying(plan);
    if (party.foretold || foretold > 2) return;
    for (const int id : dns::partyp) {
        person& child = who(id);
        if (isTakenUp(child) || child.has(Flag::partyRivalry) || isRuler(id) || id == player || isAwakened(child))
            continue;
        // The || stops at the first success: the mother's servant, then the father's, then plain
        // straying. One child therefore meets at most one of the three.
        if (couldGoAstray(child, 4, 9) &&
            (isAbandoned(child, child.mo) || isAbandoned(child, child.fa) || strays(child)))
            child.addflag(Flag::partyRivalry);
    }
}

} // namespace parties
