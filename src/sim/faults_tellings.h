// Tellings whose words do not fit what the record holds: an art of the body sat over like a book, a relative presented
// as a friend, a word of state put before a borrowed title where it falls on the lender, a calling capitalised after
// "a mere", and a birth away from the house told as one far from home.
#pragma once

#include <string_view>

#include "base/ints.h"
#include "sim/simulation.h"
#include "state/segments.h"

namespace sim {

/// Adds one to `faults` under the name of each such telling that the line `text` of `record` shows.
void countTellingFaults(IntSpan record, const Segments& line, std::string_view text, Counts& faults);

} // namespace sim
