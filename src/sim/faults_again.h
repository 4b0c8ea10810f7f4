// English lines where "again" or "once more" stands before an auxiliary rather than after it: "again was caught in the
// rain" or "once more had put something by", where English says "was again caught", "had once more put".
#pragma once

#include <string_view>

#include "sim/simulation.h"

namespace sim {

/// Adds one to `faults` when the line `text` puts the again word before a form of "be" or a perfect "had".
void countAgainFaults(std::string_view text, Counts& faults);

} // namespace sim
