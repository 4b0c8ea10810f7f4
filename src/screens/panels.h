// The ways from the main screen into the tab panels and the character sheet.
#pragma once

#include "base/ints.h"
#include "screens/layers.h"

namespace root {

/// Opens the schedule tab.
void showsch();
/// The people tab leaves out the dead. It is never saved.
inline bool hiddead = false;
/// Opens the people tab, and binds the top bar's button "peoplebt".
void showpeople();
/// Opens the items tab.
void showitem();
/// An item's name, how many the player owns, and how many of them she has promised to parties.
std::string itemStockText(int item);
/// Opens the settings tab.
void showconfig();
/// Opens the chooser "chooselist1" of those whom a letter to `addressee` can be about (`showletterselect`). A choice
/// closes it and is passed to `chosen`. Time is left alone.
void choosePerson(int addressee, std::function<void(int id)> chosen);
/// The character whose sheet is open, or -1.
inline int infoid = -1;
/// Opens a character's sheet. Over another one it is a step that Back retraces; with `forward` false it is drawn as
/// a step back, or again.
void showinfo(int id, bool ispast);
void showinfo(int id, bool ispast, bool forward);
/// Brings the action buttons of the open sheet up to date, if one is open.
void refreshactbt();
/// Tells how a visit went, from its effect list, if a sheet is open.
void showact2tip(IntSpan effectList);

// Each applies one stored setting to the running game and, while the settings tab is open, to its buttons.
/// Applies the setting of the music: on or muted.
void refreshmusic();
/// Applies the setting of the sound effects and clicks: on or muted.
void refreshse();
/// Applies the setting of the pace of time: the seconds between two ticks.
void refreshspeed();
/// Applies the setting whether the feed shows only news of the player.
void refreshftext();
/// Applies the setting of what stops the run button and what the pending list shows.
void refreshftext1();

} // namespace root
