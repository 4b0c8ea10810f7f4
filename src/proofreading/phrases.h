// The proofreader's phrase lists: what a reader stops at, kept as data beside the texts so that a writer who mends a
// telling can see and extend what is counted. The lists lie in UTF-8 files of data/proofreading/ by subject, each list
// opened by its name in brackets ("[marked words]"), one phrase a line; `#` starts a comment, and what follows " | "
// on a line is the phrase's note (the parts of day it fits, the months it is out of season in, the class it counts
// under). A phrase in double quotes keeps the blanks at its ends.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace proofreading {

struct Phrase {
    std::string words;
    std::string note; ///< Empty where the line has no " | "
};

/// The lists of a file's text, by name, each in its order. Fails on a phrase before the first name.
std::map<std::string, std::vector<Phrase>, std::less<>> parsePhrases(std::string_view text);
/// The list `name` of the file `file` (data/proofreading/FILE.txt) as the game's resources hold it; read once, and
/// failing where the file or the list is missing.
const std::vector<Phrase>& phraseList(std::string_view file, std::string_view name);
/// The phrases of the list, without their notes.
const std::vector<std::string>& phrases(std::string_view file, std::string_view name);

/// The parts of day that a note names ("morning, afternoon"), as bits of `DayPart`.
int partsOfDay(std::string_view note);
/// The months that a note names ("11-2, 6"), as bits 1 to 12; a range may run over the year's end.
int months(std::string_view note);

} // namespace proofreading
