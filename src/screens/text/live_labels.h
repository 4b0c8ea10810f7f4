// Labels that follow one value of the game. Each looks at its value in every frame in which it is on screen and
// rewrites its text only when the value has changed. Binding a label again replaces what it follows.
#pragma once

#include "screens/layers.h"

namespace root {

/// Follows a character's love for the player.
void showlove(const Node& label, int id);
/// Follows a character's loyalty to the player, shown as 100 at most.
void showloyalty(const Node& label, int id);
/// Follows an entry of `dns::ints`; from ten thousand on it is shown in that unit.
void showints(const Node& label, const std::string& key);
/// Follows an entry of `dns::floats`, with two decimals.
void showfloats(const Node& label, const std::string& key);
/// Follows an entry of `dns::floats`, without its fraction while it is below ten thousand.
void showfloatstoint(const Node& label, const std::string& key);

} // namespace root
