// The outing list: the places (`Outing::`) the player may go to, in her order of preference. A place that she has
// switched off keeps its position.
#pragma once

#include "base/ints.h"

namespace dns {

/// Whether the place is in the list and switched on.
bool checklocation(int num);
/// Appends a place, unless it is listed already.
void addlocation(int num);
/// Takes a place out of the list.
void removelocation(int num);

} // namespace dns

/// The listed places, the preferred one first.
Ints outingList();
/// Whether the player has switched the place off.
bool isOutingOff(int place);
/// Switches a place off, or on again. Home cannot be switched off.
void toggleOuting(int place);
/// Moves the place at `position` up (`direction` -1) or down (+1); nothing happens beyond the ends of the list.
void moveOuting(int position, int direction);
/// Draws where the player goes, favouring the top of the list; 0 when she has nowhere to go.
int drawOuting();
