// What a Chinese reader stops at in a line put together from several fragments: a conspicuous word that two of them
// both bring (难得清静…难得这般自在), an ending that belongs to another kind of scene than the one it closes (a talk
// by candlelight at home that ends 流连忘返, as an outing would), one's own spouse met as a new love, the married
// pledging themselves as the unwed do, the reigning Emperor called on at his door, and phrases wrong wherever they
// stand.
#pragma once

#include "base/ints.h"
#include "sim/simulation.h"
#include "state/segments.h"

namespace sim {

/// Adds one to `faults` under the name of each such fault that the Chinese `line` of `record` shows.
void countChineseFaults(IntSpan record, const Segments& line, Counts& faults);

} // namespace sim
