#pragma once

// What follows when a child's true father comes out: a place in his family, or a scandal.

namespace dns {

/// Settles that `wpar` fathered `cid`, the child of `id`. With `isdead` 1 the mother's partner is left out of it. `check`
/// offers the scandal to the pending events; `lierbreak` cools a partner who was told the child was another's.
void setfa(int cid, int id, int wpar, int isdead, int eventnum, bool check, bool lierbreak);

} // namespace dns
