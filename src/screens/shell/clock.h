// The game's clock on the screen's side: the loop that runs a tick whenever nothing holds time back, and the save that
// the player sees.
#pragma once

#include <string>

#include "base/routine.h"

namespace root {

/// The seconds between two ticks; the speed setting replaces it.
inline float spawnWait = 1;
/// The slot of the game that the last save written or loaded holds; 0 while none is known.
inline int lastSavedAt = 0;

/// Waits and ticks for as long as the program runs. A turn that is held back is not made up.
Routine looptime();

/// Saves under a notice, which stays for half a second before and after. A save that the player asked for says, once
/// it is written, that the game is saved; a failed one says so in any case.
Routine savegame(bool askedFor = false);
/// Begins a save at once; the notice's routine waits for its end.
void savegame1();
/// Saves within the call, as `savegame2` does, and notes when.
bool saveNow();
/// The question whether to leave the game, which says when the last save was.
std::string quitQuestion();

} // namespace root
