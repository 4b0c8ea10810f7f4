// The evaluation of pending events: offers, invitations and the past life's foreknowledge. Each tick it asks whether
// an entry can still happen, and on its date it records the outcome.
#pragma once

#include "base/ints.h"

namespace calhistory {

/// Evaluates the pending record `list0` and writes its state. `id` is its key in `dns::prehis`, or -1 for a record
/// that is not stored.
void re(Ints& list0, int id);
/// The plain name of `re`, for new code: a pending record weighed and, on its date, told.
inline void evaluatePending(Ints& list0, int id) { re(list0, id); }
/// The event list of a pending record, under its base type.
Ints getlist1(const Ints& list0);
/// Records an event list without a parent, with the titles that its persons bear now.
void addhistory(Ints list);

} // namespace calhistory
