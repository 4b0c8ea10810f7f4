// Who is to be found at each outing place, and whom of them the player meets.
#pragma once

#include "base/ints.h"

/// Everyone who frequents an `Outing`. Someone listed twice is met twice as often.
Ints frequenters(int place);

namespace dns {

/// Draws whom the player meets at the place `dlo`, or -1: by preference her beloved, then those she has marked as
/// close or disliked, then admirers, then acquaintances. Those who are not there today are taken out of `cc`.
int gettid(Ints& cc, int dlo);

} // namespace dns
