// From the program's start to the main screen: the install id, the choice of a language, the routines that run for as
// long as the program does, and the screen that follows a good load.
#pragma once

#include "base/routine.h"

namespace root {

/// Why the language chooser is open.
enum class LanguageChoice { fromSettings, firstStart };

/// Starts the game in the open window.
void start();
/// Opens the language chooser. At the first start it cannot be dismissed, and the game goes on after the choice.
void showsetlan(LanguageChoice occasion);
/// Begins the loader, the tick loop, the feed and the change notices.
void startall();
/// Builds the main screen of a loaded game, paused; or resumes the passage to the next life if the save was taken there.
Routine loadsceen();
/// Ends the program without saving.
void al0();

} // namespace root
