// The saves: three sets of files in the data folder, with a folder for each life. A save goes into the current set,
// after that has been copied to the pre-save backup; a set that has loaded well is kept as the last good set. Whatever
// goes wrong and whenever, one of them is whole.
#pragma once

#include <string>

#include "base/routine.h"

/// How the loader ended; the screens learn it through `Screens::loadFinished`.
enum class LoadResult {
    loaded,
    newGame, ///< No set had readable settings and past life. All is cleared, and the life number is 0.
    restartLife, ///< The settings and the past life are loaded, but this life is lost.
    brokenResource, ///< A file of the game itself is damaged; no save was touched.
};

/// Why a save could not be written, as far as the player can do something about it.
enum class SaveProblem {
    diskFull,
    notWritable, ///< The folder or a file in it may not be written, or lies on a disk that is read-only.
    other,
};

/// What the player is told of a load.
struct LoadReport {
    LoadResult result = LoadResult::loaded;
    int set = 0; ///< The set that was loaded: 0 the current, 1 the one before the last save, 2 the last good one.
    bool olderLoaded = false; ///< A newer set was passed over: an older save was loaded.
    /// The newest set was passed over because a save of it was never finished, and no set tried failed for damage.
    bool newestInterrupted = false;
    bool pastLifeLost = false; ///< No copy of the past life could be read, and this life goes on without it.
    bool pastCopyDamaged = false; ///< A copy of the past life could not be read for damage.
    /// The newest save was loaded, though the sums of its logs and faces were damaged and no other set held the life
    /// to vouch for them, as at a life's first save.
    bool loadedUnchecked = false;
    bool hadSaves = false; ///< Some save was found, so a new game means that the saves were lost.
    bool settingsRead = false; ///< The settings of some set could be read, and with them the player's language.
    int setAside = 0; ///< The folder of "abandoned" that now holds what could not be read; 0 when nothing was.
    std::string brokenResource; ///< What is wrong with the game's own files.
};

/// Once the player has read what a load had to tell, or a save has been made on what it brought.
void forgetUntoldLoad();

namespace root {

/// The folder that holds the saves; the program sets it when it starts.
inline std::string dataFolder;
/// The e-mail address of the account that is signed in; empty while nobody is.
inline std::string _username;
/// The stored credential of the account that is signed in; empty while nobody is.
inline std::string _pw;

/// Loads the first whole set from `bb` on (0 current, 1 pre-save backup, 2 last good) into the cleared state, over a
/// few frames. Saves that it gives up on are moved into the folder "abandoned".
Routine loadgame(int bb = 0, bool withpastlife = true);
/// Writes the whole state into the current set, within the call. A failure is shown and undone, and gives false.
bool savegame2();
/// The same in two halves. The first takes all that the files will hold from the state, within the call, and leaves
/// the writing to a worker while the screen goes on; it gives false when a save is already on. A save that is still
/// being written is first ended.
bool beginSave();
/// Whether the worker has written the save.
bool saveWritten();
/// Waits for the save to be written, then takes note of it; a failure is shown and undone, and gives false.
bool endSave();
/// Waits for the worker alone and forgets the save, for a program that is about to end.
void waitForSave();
/// Deletes the folder of one life, if there is one.
void deletesavewithlife(int num);
/// Deletes the folders of all lives, and the global files of every set.
void deleteallsave();

} // namespace root
