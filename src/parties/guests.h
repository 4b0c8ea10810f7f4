// Who is at the running party.
#pragma once

namespace dns {

/// Whether `pid` is at the running party; the player counts when `withhid`.
bool partypContains(int pid, bool withhid, bool checkflag4 = false, bool checkflag35 = false);

} // namespace dns
