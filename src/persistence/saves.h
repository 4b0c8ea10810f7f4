// The saves: three sets of files in the data folder, with a folder for each life.
#pragma once

#include <string>

namespace root {

/// The folder that holds the saves; the program sets it when it starts.
inline std::string dataFolder;
/// The account's name and its stored credential; empty while nobody is signed in.
inline std::string _username, _pw;

/// Starts the loader on a save set, 0 being the current one. It ends in `loadsceen` or in the offer of a new life.
void loadgame(int bb, bool withpastlife);
/// Writes the whole state into the current save set, within the call.
void savegame2();
/// Deletes the folder of one life, if there is one.
void deletesavewithlife(int num);
/// Deletes the folders of all lives so far, and the global files of every save set.
void deleteallsave();

} // namespace root
