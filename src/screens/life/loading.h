// What the player sees of the saves: the loader's cover, and what follows when it has ended.
#pragma once

#include <string>

#include "persistence/saves.h"

namespace root {

/// Shows the loader's cover with a status line and the bar filled to `done`, from 0 to 1.
void showsavelog(const std::string& text, float done);
/// Takes the cover away, and goes on to the main screen or offers a new life.
void afterLoading(LoadResult result, const std::string& message);
/// Says that a save has failed. Its button only closes it (`saveerr1`).
void showSaveError();

} // namespace root
