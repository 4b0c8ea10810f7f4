// The game's side of the interface through which the rules reach the screens.
#pragma once

namespace root {

/// Puts the window in the place of the silent screens, and starts its queues and its clock afresh.
void connectScreens();

} // namespace root
