// The game takes its preset world on trust, so the world is checked before it is written.
#pragma once

#include <string>
#include <vector>

namespace addp {

/// Everything that is wrong with this life's characters, one line a fault, each starting with "person <id>: ".
std::vector<std::string> validateWorld();

} // namespace addp
