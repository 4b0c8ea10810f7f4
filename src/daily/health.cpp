/*
 * Turns age, length of illness, constitution and place into the chances that an illness ends in
 * death or recovery.
 */
#include "daily/health.h"

#include "characters/marriage.h"
#include "state/stores.h"
#include "state/vocabulary.h"

bool issick(person& p) { return isdefo(p) || p.has(Tag::sick) || p.has(Tag::amnesiac); }

float deathrate(person& p) {
    // The base jumps from 0.003 at 46 to 0.016 at 47 and reaches 0.198 at 60.
    float rate = p.age() < 47 ? 0.003f : (static_cast<float>(p.age() - 46) * 0.07f + 0.01f) * 0.2f;
    rate += static_cast<float>(p.illmonth) * 0.005f;
    if (p.has(Tag::robust)) return rate * 0.8f;
    return p.has(Tag::frail) ? rate * 1.2f : rate;
}

float healrate(person& p) {
    float rate = p.age() < 47 ? 0.022f : 0.003f;
    if (p.has(Tag::robust)) {
        rate *= 1.2f;
    } else if (p.has(Tag::frail)) {
        rate *= 0.8f;
    }
    // The capital's public dispensary, once it has opened.
    if (p.pos == Place::capital && dns::flags["pro20"] && dns::ints["waitpro20"] <= 0) rate *= 1.2f;
    return rate;
}
