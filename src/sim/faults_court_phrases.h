// Chinese phrases that a reader stops at in the court's everyday scenes: a wrong particle, a verb that fits drill and
// not book learning, a smile that seems to be the Dowager's, a household asked after that may be the palace, children
// of one house who part or call on each other, a friend who mourns with two cups as a widow would, and an ending that
// says the onlookers held their tongues after a scene in which they laughed.
#pragma once

#include <string_view>

#include "sim/simulation.h"

namespace sim {

/// Adds one to `faults` under the name of each such fault that the Chinese `text` of a line shows.
void countCourtPhraseFaults(std::string_view text, Counts& faults);

} // namespace sim
