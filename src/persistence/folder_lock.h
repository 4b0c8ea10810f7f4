// One game to a data folder: two games writing the same saves would each overwrite the other's and leave sets that
// mix them. The first to start holds a lock on a file in the folder for as long as it runs; the system lets go of it
// when the game ends in any way, so a game that was killed blocks no later start.
#pragma once

#include <string>

/// Holds the data folder for the rest of the run; false, having changed nothing else, when another game holds it.
bool holdDataFolder(const std::string& folder);
/// Lets go of the folder held.
void releaseDataFolder();
