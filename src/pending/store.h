// The store of pending events (`dns::prehis`). Whether an entry has a row on the panel decides whether it is tested
// before it falls due, so that is kept here and not in a widget.
#pragma once

#include "base/ints.h"

namespace root {

/// Stores [due slot, place, parent, type, arguments...] as an open entry under the key `num`; -1 takes the first free
/// key of an offer.
void addprehis(IntSpan p, int num);
/// Gives a stored entry its row on the panel, if it is one that is listed.
void addprehis0(int num);
/// Takes an entry's row away, and with `withdic` the entry too.
void removeprehis(int num, bool withdic);
/// Whether an entry has a row on the panel.
bool hasPendingRow(int key);

} // namespace root
