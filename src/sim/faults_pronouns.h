// A person named a second time in a line where English would say "him" or "her": "did not put a foot wrong, and the
// elders held Ye Chumei up as a model".
#pragma once

#include "sim/simulation.h"
#include "state/segments.h"

namespace sim {

/// Adds one to `faults` where `line` names someone again as an object ("him", "her") with no one of the same sex named
/// in between, so that the pronoun could not be mistaken.
void countPronounFaults(const Segments& line, Counts& faults);

} // namespace sim
