// What makes a chronicle line read as if no chronicler had written it, found in the finished line: a relative styled by
// a title borrowed from someone the line has already named, a date on the world before the game, two words that clash
// where a name meets the connective. The simulator counts each kind, so that a mended kind stays mended.
#pragma once

#include "base/ints.h"
#include "sim/simulation.h"
#include "state/segments.h"

namespace sim {

/// Adds one to `faults` under the name of each kind of fault that the rendered line of `record` shows.
void countReadingFaults(IntSpan record, const Segments& line, Counts& faults);

} // namespace sim
