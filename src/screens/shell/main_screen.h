// The screen on which the game is played: the top bar, the five tabs, and the main panel with its two columns.
#pragma once

#include "screens/layers.h"

namespace root {

/// Binds, fills and shows the whole main screen, on its first tab.
void buildMainScreen();
/// Reloads the dictionary and words the open screens anew, after the language was changed in the settings.
void refreshlan();

/// Captions and binds the tabs.
void prebottom();
/// Captions the main panel and empties both its columns.
void premain();
/// Opens the main tab.
void showmain();
/// Shows the bottom bar with a tab marked.
void showbottom(int num);
/// Hides the main panel, which keeps its rows, and destroys the open tab panel.
void clearcrect();

} // namespace root
