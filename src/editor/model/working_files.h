// The edited world on disk. Below the world's folder (data/world), "presave" holds the working files, plain JSON that
// the editor reads back, with a character or a face a line. They are the world's one source: the build makes from them
// the resources that a new life reads, and the editor's save also leaves those in "resources" beside them.
#pragma once

#include <string>
#include <vector>

#include "state/stores.h"

namespace addp {

/// The English of the custom names in `dns::helps`; a name that has none here is the same in both languages.
inline mydicstring englishHelps;

/// Reads the working files into the cleared state and rebuilds the indexes; without a file of persons it reads nothing.
/// Fails with a message that names a damaged or missing file, and `savef` then refuses to write to that folder.
void loadf(const std::string& worldFolder);
/// Lays the texts of "presave/afs.txt", a JSON object that a world need not have, over the dictionary.
void loadWorkingTexts(const std::string& worldFolder);
/// Puts the loaded world's custom names into English, for editing in that language. `savef` still writes both.
void showEnglishNames();
/// A custom name in the language that the editor does not show; the shown text where it has no other.
std::string otherSpelling(const std::string& key);
/// Stores a custom name in the shown language and in the other.
void setCustomName(const std::string& key, const std::string& shown, const std::string& other);

/// Writes the working files, and the resources too when the world is sound. Returns the validator's faults. Fails when
/// it cannot write, and then leaves the files as they were.
std::vector<std::string> savef(const std::string& worldFolder);
/// A file by its name below the resources ("preperson/fperson.bytes"), and its bytes.
using NamedFiles = std::vector<std::pair<std::string, std::string>>;
/// The resources from which a new life starts, made from the world in memory.
NamedFiles presetResources();

/// Notes the world in memory as the one that its files hold; `savef` does it too.
void noteWorldSaved();
/// Whether the world in memory differs from the one that was noted last.
bool worldChangedSinceSaved();
/// The save of the editor's clock panel: the working files, as `savef` writes them.
inline std::vector<std::string> savehis(const std::string& worldFolder) { return savef(worldFolder); }
/// Logs the id of every face in the first life's face file, below the game's folder of saves.
void showfacesavecontent(const std::string& saveFolder);

} // namespace addp
