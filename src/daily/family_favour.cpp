/*
 * Looks through a character's parents and siblings for one who is free, in the same place and well
 * disposed, and records the event that follows. The romance check takes the first child of the
 * house who falls in love. The two rivalry checks share one draw among the relatives common to
 * both parties, and differ in the event recorded and the order of its arguments. When nobody
 * qualifies, they record nothing and return false, so the caller can go on to another check.
 */
#include "daily/family_favour.h"

#include <optional>
#include <vector>

#include "base/random.h"
#include "characters/kin.h"
#include "characters/love.h"
#include "characters/marriage.h"
#include "daily/checks/day.h"
#include "state/recorder.h"

namespace {

using daily::isFree;

/// A relative, and what they are to the sibling in question.
struct Relative {
    int relation;
    int id;
};

/// The first grown child of the house who falls for `p`, or -1. A child of both parents has two chances.
int smittenSibling(const person& p) {
    for (const int parent : {p.fa, p.mo}) {
        if (!dns::persons.contains(parent)) continue;
        for (const int id : who(parent).cds) {
            // The place is compared last, so `checkfallin` is also called for siblings who live
            // elsewhere.
            if (isFree(id) && who(id).getloyalty(p.id) >= 1 && checkfallin(who(id), p.id) && who(id).pos == p.pos)
                return id;
        }
    }
    return -1;
}

/// One of the parents and unmarried siblings shared with `rival` who like `p` at least as well.
std::optional<Relative> drawPartisan(const person& p, const person& rival) {
    const auto prefersP = [&](int id) {
        // A tie is enough: a relative with a loyalty of 40 to both still counts for `p`.
        return isFree(id) && who(id).pos == p.pos && who(id).getloyalty(p.id) >= who(id).getloyalty(rival.id);
    };
    std::vector<Relative> partisans;
    Ints siblings;
    const auto addSharedParent = [&](int relation, int parent, int rivalsParent) {
        // Without the test for -1, two unknown parents would pass as a shared one.
        if (parent == -1 || parent != rivalsParent) return;
        if (prefersP(parent)) partisans.push_back({relation, parent});
        // A sibling who shares both parents is listed once, so they weigh no more in the draw than
        // a half-sibling.
        for (const int child : who(parent).cds) siblings.addOnce(child);
    };
    addSharedParent(Relation::father, p.fa, rival.fa);
    addSharedParent(Relation::mother, p.mo, rival.mo);

    for (const int id : siblings) {
        if (id == rival.id || id == p.id || !prefersP(id)) continue;
        const person& sibling = who(id);
        if (sibling.age() < 11 || ismarried(sibling, /*withpre=*/false)) continue;
        // The relation is seen from the rival: a brother older than the rival but younger than `p`
        // is an elder brother.
        const bool older = isoldthan(sibling, rival.id);
        partisans.push_back({sibling.sex() == Sex::male ? (older ? Relation::elderBrother : Relation::youngerBrother)
                                                        : (older ? Relation::elderSister : Relation::youngerSister),
                             id});
    }
    if (partisans.empty()) return std::nullopt;
    return pick(partisans);
}

} // namespace

bool event658(person& p) {
    // Being loved by a foster sibling is a romance, so it comes only to an adult.
    if (!isAdult(p)) return false;
    const int admirer = smittenSibling(p);
    if (admirer == -1) return false;
    const bool older = isoldthan(p, admirer);
    const int relation = p.sex() == Sex::male ? (older ? Relation::elderFosterBrother : Relation::youngerFosterBrother)
                                              : (older ? Relation::elderFosterSister : Relation::youngerFosterSister);
    const person* other = dns::checklive(p.changeid) ? &who(p.changeid) : nullptr;
    const bool thwarted = other && other->pos == p.pos && other->getloyalty(p.id) < 0 && other->has(Tag::awakened);
    // The two draws are independent, so each of the four pairings of feelings comes up a quarter
    // of the time.
    const bool returnsLove = chance(0.5f);
    const bool admirerLoves = chance(0.5f);
    record(thwarted ? awakened(Event::drawnToFosterChild) : Event::drawnToFosterChild, relation, p.id, admirer,
           returnsLove, admirerLoves, p.changeid);
    return true;
}

bool event659(person& p, int tid) {
    const auto partisan = drawPartisan(p, who(tid));
    if (partisan) record(Event::relativeTakesRivalsSide, tid, partisan->relation, partisan->id, p.id);
    return partisan.has_value();
}

bool event660(person& p, int tid) {
    const auto partisan = drawPartisan(p, who(tid));
    if (partisan)
        record(p.has(Tag::awakened) ? awakened(Event::envyOfFavouredSibling) : Event::envyOfFavouredSibling, tid, p.id,
               partisan->relation, partisan->id);
    return partisan.has_value();
}
