#pragma once

// False claims: an impostor who takes a lost person's place in a family, and a false rescuer who takes the credit for
// a life saved.

#include "state/person.h"

/// The impostor `id0` takes over the identity `p`.
void setfake(person& p, int id0, int eventnum);

/// `p` recognises `id0` as the rescuer; `c0` says where, `c1` and `c2` are a third person's title and id. False when
/// the player had accepted a part in it.
bool reben(person& p, int id0, int c0, int c1, int c2);

/// `p` faces the false rescuer `id0` before the witness `id1`. True when a pending event took the scene over.
bool refakeben(person& p, int id0, int id1, int c0, int c1, int c2, int eventnum);

namespace dns {

/// Exposes the impostor who holds the identity `p0`: they fall back on their own record `pfake`, and the true person,
/// who lives as `pnow`, comes home. The record `p0` is replaced, so look its id up again afterwards.
void replacefake(person& p0, person& pfake, person& pnow, int eventnum);

} // namespace dns
