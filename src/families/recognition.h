#pragma once

// Characters who remember: the awakened relative who steps into a fated event, the items that awaken a character or
// restore a memory, and the return of a spouse and children to someone who had forgotten them.

#include "state/person.h"

namespace dns {

/// The awakened relative who would step in for `id`, or -1. `withlove` widens the search: 0 to the partner, 1 also to
/// devoted guests of the running party, 2 also to devoted friends nearby; 3 keeps it to kin.
int gettag22fami(int id, int withlove);

/// An item awakens the character to the past life.
void checktt0(int infoid);
/// An item restores the character's lost memory, and old and new partners sort themselves out.
void checktt1(int infoid);
/// The item that restores a memory is used on someone who has lost none.
void checktt2(int infoid);
/// An item cures the character of illness and all its marks.
void checktt3(int infoid);
/// An awakening told as a memory restored.
void checktt5(int infoid);
/// An awakening, told in a second way.
void checktt6(int infoid);
/// An awakening, told in a third way.
void checktt7(int infoid);
/// An awakening told as a parting: the character leaves its partner for love of the player.
void checktt8(int infoid);

/// `p1` and `p2` are partners again, `p1` taking the place of the former self `p0`.
void setrepar(person& p1, person& p2, person& p0, int eventnum);
/// The children of the former self `p0`, and what others felt for it, pass to `p1`.
void setrechild(person& p1, person& p0, int eventnum);

/// Records that `id1` leaves the partner `id2` for the player's sake.
void addhistt(int id1, int id2);
/// Records that `id1` remembers and returns to the partner `id2`.
void addhistt1(int id1, int id2);
/// Records that `id1` remembers the partner `id2` and has no wish to return.
void addhistt2(int id1, int id2);
/// Records that `id1` remembers the partner `id2` but stays with the new one.
void addhistt3(int id1, int id2);
/// Records that `id1` sees through the false rescuer `id2`.
void addhistt4(int id1, int id2);

} // namespace dns
