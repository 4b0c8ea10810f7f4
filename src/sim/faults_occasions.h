// What a reader stumbles on in the occasions, hours and sums of a line: a funeral told with a party's merriment, a
// date spelled out in the middle of a sentence, a Chinese sum in Western digits, a word that runs into the name after it.
#pragma once

#include <string>

#include "base/ints.h"
#include "sim/simulation.h"
#include "state/segments.h"

namespace sim {

/// Adds one to `faults` under the name of each such fault that the line of `record`, whose plain text is `text`, shows.
void countOccasionFaults(IntSpan record, const Segments& line, const std::string& text, Counts& faults);

} // namespace sim
