/*
 * Shared helpers for the story steps, which put the tests for living, known or betrothed people in
 * front of the calls that act on them.
 */
#include "player/story/steps.h"

#include "characters/loyalty.h"
#include "characters/marriage.h"
#include "characters/status.h"
#include "families/recognition.h"

bool story::isInOffice(int id) {
    return dns::checklive(id) && isworker(who(id), /*withgen=*/true, /*onlycenter=*/false);
}

// The person's own tag settles it first; relatives are searched only without it, and -1 means none
// was found.
bool story::isForewarned(const person& p) { return p.has(Tag::awakened) || dns::gettag22fami(p.id, 0) != -1; }

void story::endMatch(person& p, int eventnum) {
    if (p.waitm < 1) {
        breakmarry(p, eventnum, /*canregret=*/false);
    } else {
        breakpremarry(p, eventnum, /*canregret=*/false, /*showhis=*/false);
    }
}

void story::changeLoyalty(int from, int toward, int change) {
    // War::declare passes rulers' ids unchecked, so both are looked up before who() is called.
    if (dns::persons.contains(from) && dns::persons.contains(toward)) addlo(who(from), toward, change);
}
