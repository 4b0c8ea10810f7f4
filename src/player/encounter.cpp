/*
 * Small helpers that meeting scenes share.
 */
#include "player/encounter.h"

#include "offices/holders.h"
#include "state/stores.h"

void noteCompanionOfTheNight(const person& p) { dns::ints.set("lastpar", p.id); }

int rulerInfluence() {
    const person* ruler = dns::persons.find(dns::kingid());
    return ruler ? ruler->eff : 0;
}

// Truncated, but at least 1: 5000 gives 3, 1000 gives 1.
int lessonGain(const person& teacher, int skill) { return std::max(1, static_cast<int>(teacher.e(skill) * 0.0007)); }
