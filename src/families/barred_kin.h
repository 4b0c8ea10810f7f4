// Who is too closely related to love or marry. The bar follows the lineage: near ancestors, their children, and the
// father's father's line. Cousins through a mother are free.
#pragma once

#include <array>

#include "base/ints.h"

/// A person (slot 0) and the ancestors: slots 2k+1 and 2k+2 are the father and mother of slot k; 0 where unknown.
using AncestorTable = std::array<int, 17>;

namespace dns {

/// A person's ancestors. With `notblood` the legal parents count throughout; without it, the birth parents of anyone
/// who was adopted or lives under another identity.
AncestorTable getfamirela(int id1, bool ispast, bool notblood);

/// True when two ancestor tables share nobody who would bar a match.
bool comparerela(const AncestorTable& rela1, const AncestorTable& rela2);

/// Whether kinship allows love between the two; false when either is unknown.
bool checkcanlovefami(int id1, int id2, bool ispast = false);

/// Every relative the person may not love; `isblood` starts from the birth parents where they are known.
Ints getfamicantlove(int pid, bool ispast, bool isblood);

/// Whether `id1` is `id0` itself, a parent or a grandparent.
bool ispa(int id0, int id1);

} // namespace dns
