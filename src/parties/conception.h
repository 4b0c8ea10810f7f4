// Whether a night together leads to a child.
#pragma once

class person;

namespace dns {

/// Draws whether an encounter of the two conceives a child; changes nothing.
bool checkpregran(person& p1, person& p2);

} // namespace dns
