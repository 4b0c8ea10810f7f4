// Routines for hunting faults by hand. They are built with the tests and are no part of the player's game.
#pragma once

#include "base/routine.h"
#include "screens/layers.h"

namespace root {

/// Writes the diagnostic line at the top of the screen.
void showc2t0(const std::string& text);
/// Does the tick's step for pending events, one entry a frame. Each is shown before it is evaluated, and the progress
/// and every failure go to the server as error reports, so that its log tells how far a run came.
Routine test00();

} // namespace root

namespace cfile {
/// Fills the child "Text1" of `object` with a thousand copies of a template, one a frame.
Routine test(Node object);
} // namespace cfile

namespace dishelp {
/// Hides `object`; an action for one of its controls.
void dis(const Node& object);
} // namespace dishelp
