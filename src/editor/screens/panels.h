// The editor's panels other than its lists. Each opens over the sheet and changes the world at once.
#pragma once

#include "platform/node.h"
#include "state/segments.h"

namespace addp {

/// Opens the skills of the sheet's character, or fills them anew.
void editskill();
/// Opens the parts and colours of that character's face.
void editface();
/// Opens the generators, which settle offices, standing and feelings across the world.
void showGenerators();

/// The year that the chronicle of a character is at.
inline int pagenum = 1;
/// Opens the chronicle of the sheet's character at the year of its latest record. A line typed to add to it is not
/// kept, and the panel says so (`addlog`).
void edithistory();
/// Opens the editor's clock.
void runhistory();

/// Lays segments out in a row, which keeps its width and gets their height. A name shows its bearer on the sheet.
void showtextwithbt(const ui::Node& row, const Segments& text);
/// A row of the chronicle, not yet placed anywhere.
ui::Node gethistoty1(const Segments& text);

} // namespace addp
