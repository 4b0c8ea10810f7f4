#include "pending/foreknowledge.h"

#include "pending/store.h"
#include "state/calendar.h"
#include "state/event_lists.h"
#include "state/history_list.h"
#include "state/plans.h"
#include "state/stores.h"

namespace {

/// How many slots ahead the player foresees.
constexpr int foresight = 9;

const HotKey cursorKey{"scriptnum"};

/// The cursor moves only to the first record past the coming slots, never ahead by a guess at how many records a slot
/// holds: a guess too far would pass over records still to come, and they would never be foreseen.
int offerComingRecords() {
    const myhislist& past = dns::allhistory_past;
    const int start = root::scriptnum(), now = dns::time();
    for (int number = start; number < past.Count(); ++number) {
        const int slot = past.gettime(number);
        if (slot > now + foresight) return number;
        if (slot >= now) root::addprehis(past.st(number), number);
    }
    return start;
}

} // namespace

int root::checkprehis() {
    int cursor = 0;
    swallow("foreknowledge", [&] { cursor = offerComingRecords(); });
    return cursor;
}

int root::scriptnum() { return dns::ints[cursorKey]; }

void root::setScriptnum(int number) { dns::ints.set(cursorKey.name, number); }

bool mayFollow(int slot, int type) {
    type = withoutParty(type);
    return slot > dns::time() && !isNotice(type) && type < Event::concealedRow && !contains(dns::dontshowhislist, type);
}

bool isFollowed(int number) { return dns::fpasthistory.contains(number); }

bool toggleFollow(int number) {
    if (dns::fpasthistory.remove(number)) return false;
    dns::fpasthistory.push_back(number);
    // The cursor has already passed a record of the next three days and would not come back to it.
    if (number > 0 && dns::prehis.contains(number)) root::addprehis(dns::allhistory_past.st(number), number);
    return true;
}
