// What the editor does before it shows anything: it prepares the game's state for editing and reads a world.
#pragma once

#include <string>

#include "base/ints.h"

namespace addp {

/// Clears all state and loads the world of a folder such as data/world, in language 0 or 1. An optional dictionary
/// "presave/afs.txt" is laid over the game's texts. Fails with a message when the folder holds no readable world.
void openWorld(const std::string& worldFolder, int language);
/// Everyone by generation, and within one in the order of the files; those who have none come last.
Ints rosterOrder();
/// The generation in digits, or "?" when a loop or a dangling link leaves it open.
std::string generationText(int id);
/// Recomputes the title of everyone who counts as a clansman's spouse, and logs those for whom it changes.
void repairSpouseTitles();

} // namespace addp
