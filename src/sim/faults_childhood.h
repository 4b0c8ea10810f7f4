// Lines that give a small child a deed that needs more years: sewing robes, lecturing a sibling, slamming out of the
// house, writing to an official, haggling at a stall, keeping a vigil with wine.
#pragma once

#include <string_view>

#include "base/ints.h"
#include "sim/simulation.h"

namespace sim {

/// Adds one to `faults`, under the deed's type and the child's age band, for each such deed that the line `text` of
/// `record` tells.
void countChildhoodFaults(IntSpan record, std::string_view text, Counts& faults);

} // namespace sim
