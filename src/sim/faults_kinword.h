// A word of kinship before a name that a reader ties to the wrong person. English leaves such a word bare ("daughter
// Gu Yaolu"), and a reader takes it as the relation to the subject of the line, or, right after "and", to the one just
// named; Chinese 其 points back to the one just named.
#pragma once

#include <set>

#include "base/ints.h"
#include "sim/simulation.h"
#include "state/segments.h"

namespace sim {

/// Adds one to `faults` where a kin word of `line` stands for the relation to someone other than the one a reader ties
/// it to. `hosts` are the segments that name a party's host inside the party's phrase, whom no reader ties it to.
void countKinWordFaults(const Segments& line, const std::set<std::size_t>& hosts, Counts& faults);

} // namespace sim
