// The player's answers to pending events.
#pragma once

namespace root {

/// Sets the state of pending entry `n`, keeping to one commitment a time slot. Does nothing without such an entry.
void setprehis(int n, int type);

} // namespace root
