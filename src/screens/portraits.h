// Portraits on the screens. The node is a Portrait or a Picture of the kit.
#pragma once

#include "screens/layers.h"

/// The look in which the creation form shows the player, whatever her age.
enum class PortraitAge { young = 1, adult = 2 };

namespace root {

/// Has a character's portrait drawn into a node within the next frames. The node may be gone by then.
void showPortrait(const Node& image, int id, bool ispast);
/// The same for a tile of the people chooser. The tiles queue apart, so that they never hold up a sheet.
void showTilePortrait(const Node& image, int id);
/// Draws a character of this life into a node at once, from the face record as it is now.
void showPortraitAt(const Node& image, int id, PortraitAge age);
/// Drops the portraits that are waiting to be drawn, and frees the sprites.
void clearPortraits();

} // namespace root
