/*
 * Chains the checks of a character's turn and gathers the facts they share. A check answers done
 * to end the turn or goOn to hand it to the next, and firstOf stops at the first done, so later
 * checks make no draws. takeStock fills the Day and answers goOn, so it can stand in a chain ahead
 * of the checks that read those facts. An empty chain answers goOn.
 */
#include "daily/checks/day.h"

#include "characters/kin.h"
#include "characters/love.h"
#include "characters/pregnancy.h"
#include "families/heads.h"
#include "families/wealth.h"
#include "offices/holders.h"
#include "offices/office_table.h"

namespace daily {

Outcome firstOf(Day& day, std::span<const Check> checks) {
    for (const Check check : checks) {
        if (check(day) == Outcome::done) return Outcome::done;
    }
    return Outcome::goOn;
}

Outcome takeStock(Day& day) {
    day.department = dns::getjobt(day.self.job());
    day.head = dns::getboss(day.id);
    day.closeFamily = getsfami(day.self, /*withapps=*/true);
    day.beloved = findlove(day.self);
    return Outcome::goOn;
}

Outcome idle(Day& day) { return isEvening() ? endWith(Event::idleDay, day.id) : Outcome::done; }

bool isWealthy(int id) { return dns::checkrich(id, 0); }

bool isGentry(int id) { return dns::checkrich(id, 2); }

bool isRulerOrPlayer(int id) { return id == Cast::player || id == dns::kingid(); }

bool isFormerSelf(const person& p, int id) { return oneOf(id, {p.beforleaveid, p.beforlostid, p.beforlostmemoryid}); }

bool showsPregnancy(const person& p) { return checkpreg(p, /*c20=*/false, /*c3=*/false); }

Sparks sparksBetween(const person& first, const person& second) {
    const bool firstFalls = checkfallin(first, second.id);
    return {firstFalls, checkfallin(second, first.id)};
}

const Ints& neighboursOf(const person& p) { return std::as_const(dns::posperson).at(p.pos); }

} // namespace daily
