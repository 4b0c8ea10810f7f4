// A watch on who is given another office or age, for a pass that keeps its own list of persons sorted by the two
// and must hear of every change to them while it runs.
#pragma once

#include "base/ints.h"

namespace dns {

/// While not null, the id of everyone whose office or age is set is appended here.
inline Ints* officeOrAgeSet = nullptr;

} // namespace dns
