// The form on which the player names her character, the dynasty and the era, and picks a birthday, a title and a face.
#pragma once

#include "base/routine.h"

namespace root {

/// Loads the preset world into the emptied life and opens the form on it.
Routine startgame();

} // namespace root
