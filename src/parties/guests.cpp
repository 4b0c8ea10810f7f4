/*
 * Keeps the ordered guest list in step with a count for each id, so that someone listed twice
 * stays a guest until both entries are gone, and answers who is at the running party and where it
 * is held.
 */
#include "parties/guests.h"

#include "base/random.h"
#include "characters/status.h"
#include "parties/kinds.h"
#include "state/persons.h"
#include "state/plans.h"
#include "state/vocabulary.h"

void GuestList::assign(const Ints& ids) {
    ids_.clear();
    seats_.clear();
    for (const int id : ids) push_back(id);
}

void GuestList::push_back(int id) {
    ids_.push_back(id);
    ++seats_.ensure(id);
}

void GuestList::remove(int id) {
    // Without this test an absent id would drive its count to -1, and a later push_back would only
    // bring it back to 0, so contains would deny a listed guest.
    if (!contains(id)) return;
    ids_.remove(id);
    --seats_.at(id);
}

int GuestList::anyone() const { return pick(ids_); }

bool dns::partypContains(int pid, bool withhid, bool checkflag4, bool checkflag35) {
    if (partyp.contains(pid) || (pid == Cast::player && withhid)) return true;
    if (!checklive(pid) || partycontent.empty()) return false;
    const person& p = who(pid);
    if ((checkflag4 && p.has(Flag::partyIncident)) || (checkflag35 && p.has(Flag::partyChosen))) return false;
    // Pupils of the music house are never hired out.
    return parties::kindHas(partycontent[0], parties::Trait::entertainers) && isjian(p, /*onlysinger=*/true) &&
           isAdult(p) && p.master != Cast::player && p.pos == getpartypos(partycontent) && !p.has(Flag::busy);
}

int dns::getpartypos(const Ints& content) { return checklive(content[1]) ? who(content[1]).pos : Place::capital; }
