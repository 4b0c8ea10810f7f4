// Wealth follows from office and rank: one's own, or that of near kin. The wealth type says how much counts:
// 2 only the court's offices and titles, 0 also foreign ranks and the better callings, 1 also the humbler posts.
#pragma once

namespace dns {

/// One person's own class: 1 wealthy, 0 not (or unknown), -1 an outcast.
int reprich(int id, int checkrichtype);

/// Whether the person belongs to a wealthy family by the given wealth type.
bool checkrich(int id, int type);

/// Whether the person belongs to a wealthy family in the widest sense (type 1).
bool checkrich1(int id);

} // namespace dns
