// The circles of kin that an event reaches: who mourns, who is invited, who is punished along with a convict. Each is
// a walk over the legal family links of this life. The dead belong to the circles unless a circle says otherwise; every
// member is listed once, and the order matters, because callers keep the first who fits.
#pragma once

#include "base/ints.h"

namespace dns {

/// Whether two known persons are enemies: either one's loyalty toward the other is -30 or lower.
bool checken(int id1, int id2);

/// The wide family: the grandparents, the parents and the person, each with three generations of descendants.
/// `eney` leaves out the person's enemies, `withpar` adds spouses and the partner's side, `withapp` adds apprentices.
Ints getfami(int pid, bool eney, bool withpar, bool withapp);

/// The near family: the parents (or, without any, the person) and four generations below them.
Ints getfami1(int pid, bool eney, bool withpar);

/// The elder side: parents, grandparents, uncles and aunts, and the children of all of these.
Ints getfamiold(int pid, bool eney, bool withpar);

/// The wide family by descent, with a living spouse and the spouse's parents.
Ints getfami3(int pid);

/// Those of `getfami3` who can be punished with the person: never the player, the ruler's house, foreigners or rebels.
Ints getfami3withpunish(int pid);

} // namespace dns
