// The sheet of one character. What is typed into its fields takes effect at the next save; its pickers and adders
// change the character at once.
#pragma once

#include "editor/model/choices.h"
#include "editor/model/links.h"
#include "editor/model/person_form.h"
#include "editor/screens/controls.h"

namespace addp {

/// Labels the sheet and binds its buttons.
void bindSheet();
/// Fills the sheet with a character, after asking whether to drop the edits typed into it. An id below 1 is ignored,
/// and an unknown one refused.
void showperson(int id);
/// The same without the question: for showing anew a character that has just changed.
void fillSheet(int id);
/// Does `then` at once when the sheet holds no typed edits, and otherwise once the user agrees to drop them.
void whenSheetLeft(Action then);
/// The fields as they stand.
PersonForm typedForm();

/// Redraws the young and the grown portrait.
void refreshface();
/// Rewrites the caption of an office slot.
void showOffice(OfficeSlot slot);
/// Rewrites the name of a link.
void showLink(Link link);
/// Rewrites the home province and the residence.
void showPlaces();
/// Rewrites the fields of the names' spellings in the language not shown, which follow the names as they are taken.
void showOtherSpellings();
/// Rewrites the field of prestige.
void showPrestige();
/// Appends a tag's button, which takes the tag away again.
void addtagbt(int tag);
/// A tag's name; its number for a spare one.
std::string tagName(int tag);

} // namespace addp
