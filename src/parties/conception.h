// Whether a night together leads to a child.
#pragma once

class person;

namespace dns {

/// Draws whether an encounter of the two conceives a child; changes nothing.
bool checkpregran(person& p1, person& p2);
/// Makes the woman of the two pregnant by the man. With `type` 1 the child counts as born of an affair even in a
/// marriage. False when the conception is refused, or an awakened mother keeps its origin hidden.
bool getpreg(person& p1, person& p2, int type);

} // namespace dns
