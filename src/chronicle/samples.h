// Tools for those who write the chronicle's texts: whole sentences to judge, and the keys that are still to be written.
// Both work on the dictionary that is loaded, and replace the world by a made-up cast.
#pragma once

#include <ostream>
#include <string_view>
#include <vector>

namespace chronicle {

/// The types of a list such as "12,100-120". A base type brings its variants with it. Fails on anything else.
std::vector<int> parseTypeList(std::string_view list);

/// The types whose text can be shown: those that concern somebody, and the entries of the panels.
std::vector<int> shownTypes();

/// Prints a sentence for each row of the types and for each variant that the dictionary has. A missing text shows as
/// its key in ‹ ›.
void printSamples(std::ostream& out, const std::vector<int>& types);

/// Prints, row by row, the keys that the dictionary lacks and the families of keys of which it has no member. Answers
/// the number of such rows.
int printMissingTexts(std::ostream& out, const std::vector<int>& types);

} // namespace chronicle
