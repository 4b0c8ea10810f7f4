// The player's own step: what happens to her in a time slot in which she paid no visit and went to no party. The
// story's openers, her lessons and her suitors come first; one slot in four she then goes on an outing.
#pragma once

namespace dns {

/// Runs the player's step for the current time slot.
void hidact();

} // namespace dns
