// The ways from the main screen into the tab panels and the character sheet.
#pragma once

#include "base/ints.h"
#include "screens/layers.h"

namespace root {

/// Opens the schedule tab.
void showsch();
/// Opens the people tab, and binds the top bar's button "peoplebt".
void showpeople();
/// Opens the items tab.
void showitem();
/// Opens the settings tab.
void showconfig();
/// Opens a character's sheet.
void showinfo(int id, bool ispast);
/// Brings the action buttons of the open sheet up to date, if one is open.
void refreshactbt();
/// Shows the answer to a request of the player, from its effect list.
void showact2tip(IntSpan effectList);

// Each applies one stored setting to the running game and, while the settings tab is open, to its buttons.
void refreshmusic();
void refreshse();
void refreshspeed();
void refreshftext();
void refreshftext1();

} // namespace root
