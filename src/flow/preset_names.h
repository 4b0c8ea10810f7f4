// The names that come with the preset world are stored with the life, in the language in which it began.
#pragma once

namespace root {

/// Puts the preset names of both lives into the chosen language. What the player has typed instead stays as it is.
void translatePresetNames();

} // namespace root
