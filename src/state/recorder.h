// Every change that someone may learn of is an event, and every event passes through the recorder: it stores the
// record, tells those concerned, marks those who take part as busy, feeds it to the player and runs its effects, which
// may record further events.
//
//     record(Event::fallsIll, titled(patient), cause, physician);
//
// An event list is [type, arguments...], without a count. An argument is an int, a bool, a `titled` pair or a run of
// ints.
#pragma once

#include "base/ints.h"
#include "state/persons.h"
#include "state/vocabulary.h"

/// A person as a record names them: the title they bear at that moment, then their id.
struct Titled {
    int title;
    int id;
};

Titled titled(person& p);
/// Fails when there is no such person.
Titled titled(int id);

inline void appendArgument(Ints& list, int value) { list.push_back(value); }
inline void appendArgument(Ints& list, Titled pair) { list.insert(list.end(), {pair.title, pair.id}); }
inline void appendArgument(Ints& list, IntSpan values) { list.insert(list.end(), values.begin(), values.end()); }

/// Packs an event list (`addhisarr`), a new one at each call, so that no caller can overwrite another's.
template <class... Arguments>
Ints eventList(int type, const Arguments&... arguments) {
    Ints list;
    list.reserve(1 + 2 * sizeof...(arguments));
    list.push_back(type);
    (appendArgument(list, arguments), ...);
    return list;
}

namespace dns {

/// The game's older name for `eventList`.
template <class... Arguments>
/// Packs an event list: the event type, then its arguments, title and person pairs first.
Ints readdhis(int type, const Arguments&... arguments) {
    return eventList(type, arguments...);
}

/// Records an event list under the parent record `eventnum` and returns the record's number. A romantic event with
/// someone under 18 in its couple is refused: nothing happens, and the result is -1.
int addhistory(IntSpan list, int eventnum = -1);
/// Queues a deferred happening, an effect list [slot, place, type, due slot, ...].
void addtohappen(Ints list);

} // namespace dns

/// Records an event that follows from the record `parent`.
template <class... Arguments>
int recordUnder(int parent, int type, const Arguments&... arguments) {
    return dns::addhistory(eventList(type, arguments...), parent);
}

/// Records an event that has no parent.
template <class... Arguments>
int record(int type, const Arguments&... arguments) {
    return recordUnder(-1, type, arguments...);
}
