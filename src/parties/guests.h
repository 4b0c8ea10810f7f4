// Who is at the running party.
#pragma once

#include "base/ints.h"

namespace dns {

/// The guest list of the running party.
inline Ints partyp;

/// Whether `pid` is at the running party; the player counts when `withhid`.
bool partypContains(int pid, bool withhid, bool checkflag4 = false, bool checkflag35 = false);

} // namespace dns
