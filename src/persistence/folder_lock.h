// One game to a data folder: two games writing the same saves would each overwrite the other's and leave sets that
// mix them. The first to start holds a lock on the folder, and on a file in it, for as long as it runs; the system lets
// go of them when the game ends in any way, so a game that was killed blocks no later start.
#pragma once

#include <string>

/// Holds the data folder for the rest of the run; false, having changed nothing else, when another game holds it.
/// Fails when the folder can be written but not locked; where nothing can be written, a game goes on without a lock.
bool holdDataFolder(const std::string& folder);
/// Lets go of the folder held.
void releaseDataFolder();
