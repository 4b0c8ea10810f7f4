// From the program's start to the main screen: the install id, the choice of a language, the routines that run for as
// long as the program does, and the screen that follows a good load.
#pragma once

#include "base/routine.h"
#include "screens/layers.h"

namespace root {

/// Why the language chooser is open.
enum class LanguageChoice {
    fromSettings,
    firstStart,
    afterLoss, ///< No save that could be read says which language the player chose.
};

/// Starts the game in the open window.
void start();
/// Opens the language chooser. Outside the settings it cannot be dismissed, and `next` follows the choice.
void showsetlan(LanguageChoice occasion, Action next = {});
/// Begins the loader, the tick loop, the feed and the change notices.
void startall();
/// Builds the main screen of a loaded game, paused; or resumes the passage to the next life if the save was taken there.
Routine loadsceen();
/// Ends the program without saving.
void al0();

} // namespace root
