// The game takes its preset world on trust, so the world is checked before it is written.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class person;

namespace addp {

/// Whether nobody under 18 may hold this office or title.
bool isAdultsOnlyOffice(int code);
/// Whether `parent` would have been under 18 when `child` was born. The dead keep the age at which they died.
bool isTooYoungAParent(const person& parent, const person& child);
/// Whether `p` has anything that only an adult may have: a partner, a child, a love or such an office.
bool hasAdultTies(const person& p);

/// Whether a character is one of the story cast, whom the storylines of the game need.
bool isStoryCast(int id);
/// The range within which the rules read a typed number of the record ("age", "charm", ...).
std::pair<int, int> rangeOf(std::string_view field);
/// Who else alive bears `p`'s full name in either language, where one of the two is the player or of the story cast:
/// a line each, to warn of. Lines about either could not be told apart. Namesakes who are both strangers are none.
std::vector<std::string> castNamesakes(const person& p);

/// Everything that is wrong with this life's characters, one line a fault, each starting with "person <id>: ".
std::vector<std::string> validateWorld();

} // namespace addp
