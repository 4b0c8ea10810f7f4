// The lists from which one value of the sheet's character is chosen, and the list of its feelings. A click on a row
// applies it at once and closes the list.
#pragma once

#include <string_view>

#include "editor/model/choices.h"
#include "editor/model/links.h"

namespace addp {

/// The text key of a link's name.
std::string_view nameKey(Link link);
/// The text key of an office slot's name.
std::string_view nameKey(OfficeSlot slot);

/// The partner, father, mother or mentor (`choosepar`, `choosefa`, `choosemo`, `choosema`).
void chooseLink(Link link);
/// Opens the picker of the sheet's character for an office, rank or dignity, each shown with its holders and capacity.
void choosejob(OfficeSlot slot);
/// Opens the picker of the sheet's character for the home province.
void chooseprov();
/// Opens the picker of the sheet's character for the residence.
void choosepos();
/// Opens the picker of the sheet's character for one more tag.
void choosetag();
/// Opens the picker of the sheet's character for the level of a skill.
void chooselevel(int skill);
/// Opens the picker of the sheet's character for the level of the second hobby.
void chooselevel0();
/// Opens the loyalties of the sheet's character toward everyone else, typed in and applied together.
void editfeel();

} // namespace addp
