// What the rules really keep true of the world between ticks. Partner symmetry, reverse links, office capacity and
// the range of loyalty are not among it: widows, consorts and the stories of lost identities break those by design.
#pragma once

#include "sim/simulation.h"

namespace sim {

/// Counts each breach under the name of its invariant, and logs the first of each.
void checkInvariants(Counts& violations);

} // namespace sim
