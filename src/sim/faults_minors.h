// Lines that put a child where only a grown-up belongs: in a scene with a romantic colour, as the ear for a grown-up's
// lobbying, weighing the court in secret, over the wine, or being taken about to be made known long past youth; and the
// player's own kin met as hosts to be called on; and two persons of one full name in a line.
#pragma once

#include <string_view>

#include "base/ints.h"
#include "sim/simulation.h"
#include "state/segments.h"

namespace sim {

/// Adds one to `faults` under the name of each such kind that the line `text` of `record` shows.
void countMinorsFaults(IntSpan record, const Segments& line, std::string_view text, Counts& faults);

} // namespace sim
