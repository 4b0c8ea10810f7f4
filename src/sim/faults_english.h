// How the composer puts titles and names together where a reader of the line stops: a common noun standing bare as a
// title, two possessives stacked on one name, a person whom the line leaves unclear.
#pragma once

#include "base/ints.h"
#include "sim/simulation.h"
#include "state/segments.h"

namespace sim {

/// Adds one to `faults` under the name of each such fault that the rendered line of `record` shows.
void countCompositionFaults(IntSpan record, const Segments& line, Counts& faults);

} // namespace sim
