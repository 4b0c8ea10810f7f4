// English phrasings that a reader stops at whatever the persons: an article where the sentence wants "his" or "her",
// "each other" after one person, a trade written as though it were an office.
#pragma once

#include <string_view>

#include "sim/simulation.h"

namespace sim {

/// Adds one to `faults` under the name of each such fault that the rendered line `text` shows.
void countPhrasingFaults(std::string_view text, Counts& faults);

} // namespace sim
