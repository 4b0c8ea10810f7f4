/*
 * Grades one person by office, then widens the search to kin until a grade decides. reprich gives
 * the single grade; checkrich asks it for the person, then the spouse, and only when both are
 * modest goes on to ancestors and descendants. Nothing is cached, so a change of office shows in
 * the next call.
 */
#include "families/wealth.h"

#include "characters/status.h"
#include "state/persons.h"
#include "state/vocabulary/offices.h"

namespace {

constexpr int outcast = -1, modest = 0, wealthy = 1;
// The numbers do not rise with breadth: 2 is narrower than 0, and 0 narrower than 1. Compare them
// for equality only.
constexpr int widestType = 1, narrowestType = 2;

bool isWealthy(int id, int type) { return dns::reprich(id, type) == wealthy; }

bool hasWealthyParent(int id, int type) {
    const person* p = dns::persons.find(id);
    return p && (isWealthy(p->fa, type) || isWealthy(p->mo, type));
}

bool hasWealthyGrandparent(const person& p, int type) {
    return hasWealthyParent(p.fa, type) || hasWealthyParent(p.mo, type);
}

bool hasWealthyOffspring(const person& p, int type) {
    for (const int id : p.cds) {
        if (isWealthy(id, type)) return true;
        const person* child = dns::persons.find(id);
        if (!child) continue;
        for (const int grandchild : child->cds) {
            if (isWealthy(grandchild, type)) return true;
        }
    }
    return false;
}

} // namespace

int dns::reprich(int id, int checkrichtype) {
    person* p = persons.find(id);
    if (!p) return modest;
    if (p->job() < 0) return outcast;
    const int code = tjob(*p);
    // Codes above palaceGuard count under any type, except the band from 3000 up to civilHonour,
    // which must still pass the checks below.
    if (code > Office::palaceGuard && !inRange(code, 3000, Office::civilHonour - 1)) return wealthy;
    if (checkrichtype == narrowestType) return modest;
    if (inRange(code, Office::firstRealmKing, Office::farForeigner - 1) ||
        oneOf(code, {Office::palaceDoctor, Office::courtAide, Office::courtPhysician, Office::tavernKeeper,
                     Office::abbot, Office::musicHouseMaster, Office::curioDealer})) {
        return wealthy;
    }
    if (checkrichtype != widestType) return modest;
    // palaceGuard fails the strict comparison above, so it counts only here, under type 1.
    const bool comfortable =
        oneOf(code, {Office::palaceMaid, Office::doctor, Office::monk, Office::palaceGuard, Office::merchant});
    return comfortable ? wealthy : modest;
}

bool dns::checkrich(int id, int type) {
    const person* self = persons.find(id);
    if (!self) return false;
    // A decisive grade ends the search: an outcast gets false even with wealthy parents.
    if (const int own = reprich(id, type); own != modest) return own == wealthy;
    // A positive waitm is a wedding still to come, so a betrothed partner lends no wealth yet.
    const person* spouse = self->waitm < 1 ? persons.find(self->par()) : nullptr;
    if (spouse) {
        if (const int married = reprich(spouse->id, type); married != modest) return married == wealthy;
    }
    if (hasWealthyParent(id, type) || isWealthy(self->ma, type) || hasWealthyGrandparent(*self, type)) return true;
    if (spouse && (hasWealthyParent(spouse->id, type) || hasWealthyGrandparent(*spouse, type))) return true;
    return hasWealthyOffspring(*self, type);
}

bool dns::checkrich1(int id) { return checkrich(id, widestType); }
