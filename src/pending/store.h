// The store of pending events (`dns::prehis`). Whether an entry has a row on the panel decides whether it is tested
// before it falls due, so that is kept here and not in a widget.
#pragma once

#include "base/ints.h"

namespace root {

/// Stores [due slot, place, parent, type, arguments...] as an open entry under the key `num`; -1 takes the first free
/// key of an offer. A past-life record that is stored already is only offered its row again.
void addprehis(IntSpan p, int num);
/// Gives an entry of a loaded game its row back, if it is one that is listed. The player's answer stands.
void addprehis0(int num);
/// Takes an entry's row away, and with `withdic` the entry too.
void removeprehis(int num, bool withdic);
/// Whether an entry has a row on the panel.
bool hasPendingRow(int key);
/// Forgets all rows, as the store is emptied.
void forgetPendingRows();

} // namespace root

/// A pending record without its state: the history record that it would become (`list2`), read in place.
inline IntSpan plannedRecord(const Ints& plan) { return IntSpan(plan).subspan(1); }
