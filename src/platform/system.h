// What the game asks of the machine it runs on: the user's folders, the preferences, unique ids and the browser.
#pragma once

#include <filesystem>
#include <string>

#include "base/failure.h"

namespace platform {

/// The user has no home folder in which the game could keep its saves and preferences.
class NoHomeFolder : public Failure {
public:
    NoHomeFolder() : Failure("there is no home folder") {}
};

/// The folder of the saves: the user's standard one, or $ANNALS_HOME. It is made when missing. Throws `NoHomeFolder`
/// rather than give a folder at the root of the file system.
std::filesystem::path dataFolder();
/// The folder of the preferences: the user's standard one, or $ANNALS_HOME. It is made when missing.
std::filesystem::path configFolder();

/// A stored preference; "" when it is not set. The file is read once in a run. One that cannot be read as preferences,
/// or is far larger than any set of them, is set aside and begun anew.
std::string preference(const std::string& key);
/// Reads the preferences file again at the next question, and forgets what was set aside, as a new start would.
void rereadPreferences();
/// The name under which a damaged preferences file was set aside in this run; "" when none was.
std::string preferencesSetAside();
/// Stores a preference at once. The file is replaced atomically, and only its owner can read it.
void setPreference(const std::string& key, const std::string& value);

/// The version of this build.
std::string version();
/// The language of the system's locale as its ISO code ("zh", "en"), or "" when the locale names none.
std::string systemLanguage();
/// The kind of device: "android", "ios" or "pc".
std::string deviceKind();
/// Whether a whole text matches a regular expression, which may use Unicode's classes.
bool matchesWhole(const std::string& pattern, const std::string& text);

/// A new random GUID: 36 characters, lower case, with hyphens.
std::string newGuid();
/// Opens an http or https address in the browser; any other is refused. Tells whether it was opened.
bool openWebAddress(const std::string& address);

} // namespace platform
