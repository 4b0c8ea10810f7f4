// The world editor's window: the commands along the top, the roster on the left, the sheet of one character beside it,
// and panels that open over them. Edits change the world in memory; only a save writes it.
#pragma once

#include <string>
#include <vector>

#include "platform/window.h"

namespace addp {

/// The editor's scene and its shape.
ui::WindowOptions editorWindow();
/// Opens a world in the window, in language 0 or 1. Fails with a message when the folder holds none.
void start(const std::string& folder, int language);

/// Appends a character to the roster.
void addpbt(int id);
/// Writes the roster's rows anew, in their order, for names, generations and deaths that have changed.
void refreshRoster();
/// Marks a character's row of the roster and scrolls it into view.
void markInRoster(int id);
/// Writes the world to its folder and says how that went, with any warnings of namesakes.
void saveWorld(const std::vector<std::string>& namesakes = {});

} // namespace addp
