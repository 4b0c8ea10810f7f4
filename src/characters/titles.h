// How the chronicle styles a character. A title code freezes the style of the moment: the character's own office or
// named title or, failing that, the closest relative's ("wife of the minister"), as 10000 + 10 x code + relation digit.
#pragma once

#include <string>

class person;

/// The character's title code; `ispast` looks the relatives up in the past life.
int rejobint(person& p, bool ispast = false);
/// The title held through the spouse, else the kin title code through spouse, parent or child, else 0.
int getmjob(person& p, bool ispast = false);
/// The text of the character's title code.
std::string rejobints(person& p, bool ispast = false);
