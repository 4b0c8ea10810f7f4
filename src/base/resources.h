// The files that ship with the game. They lie in `share/annals` beside the folder of the program, in the build
// tree as in an installed prefix, so the game finds them wherever it is started from.
#pragma once

#include <string>
#include <string_view>

#include "base/failure.h"

namespace resources {

/// The resource folder, without a closing slash.
const std::string& folder();
/// Looks for resources in another folder; the empty text restores the usual one.
void setFolder(std::string path);
/// The full path of a resource such as "preperson/afs".
std::string path(std::string_view name);
/// The bytes of a resource; fails with a message that names it.
std::string read(std::string_view name);

} // namespace resources

/// The bytes of any file; fails when it cannot be read.
std::string readFile(const std::string& path);
/// Replaces a file as a whole or not at all, making its folder first; fails when it cannot.
void writeFile(const std::string& path, std::string_view bytes);
