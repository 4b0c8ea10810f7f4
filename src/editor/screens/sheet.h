// The sheet of one character. What is typed into its fields takes effect at the next save; its pickers and adders
// change the character at once.
#pragma once

#include "editor/model/choices.h"
#include "editor/model/links.h"
#include "editor/model/person_form.h"

namespace addp {

/// Labels the sheet and binds its buttons.
void bindSheet();
/// Fills the sheet with a character. An id below 1 is ignored, and an unknown one refused.
void showperson(int id);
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
/// Rewrites the field of prestige.
void showPrestige();
/// Appends a tag's button, which takes the tag away again.
void addtagbt(int tag);
/// A tag's name; its number for a spare one.
std::string tagName(int tag);

} // namespace addp
