// What events do to the world. The recorder hands every record to `act`, which runs the effect of its type; the rows
// themselves are in events/effects/, by subject.
#pragma once

#include "base/ints.h"

namespace acthistory {

/// Applies the effect of a record [slot, place, parent, type, arguments...] just written under number `eventnum`.
/// A deferred type is queued in `dns::tohappen` instead. A failure ends the effect; the steps before it stay.
void act(const Ints& record, int eventnum);

/// Settles one entry [slot, place, type, due slot, person] of the deferred queue. What it records has parent `eventnum`.
void tohappen(const Ints& entry, int eventnum = -1);

} // namespace acthistory
