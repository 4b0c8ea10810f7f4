// What the player sees of the saves: the loader's cover, and what follows when it has ended.
#pragma once

#include <string>

#include "persistence/saves.h"

namespace root {

/// Shows the loader's cover with a status line and the bar filled to `done`, from 0 to 1.
void showsavelog(const std::string& text, float done);
/// Takes the cover away, and goes on to the main screen or offers a new life. Tells the player what was lost and
/// where it was kept.
void afterLoading(const LoadReport& report);
/// Says that a save has failed, and stops time. Its button only closes it (`saveerr1`).
void showSaveError(SaveProblem problem);

} // namespace root
