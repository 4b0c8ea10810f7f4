// The four layers of the game's window, back to front. Every screen is a child of one of them.
#pragma once

#include "platform/node.h"

using ui::Action;
using ui::Node;

namespace root {

/// The controller's own object: the bars "top" and "bottom", the panel "main" and the open tab panel.
Node screen();
/// The pop-ups: sheets, dialogs, tips.
Node this1();
/// The loader's cover.
Node canvas4();
/// The overlay: the language chooser, the mask between lives and the error log.
Node canvas2();

/// Hides every screen and shows the bare background.
void clearscreen();
/// Adds a text, as it is, to the error log on the screen.
void showerr0(const std::string& text);
/// Replaces the error line at the top of the screen.
void showerr(const std::string& text);
/// The way in for network errors that are reported from outside the game.
void ReceiveNetworkError(const std::string& errorMessage);
/// Writes a line to the developers' log.
void dlog(const std::string& text);
/// Covers the change from one life to the next with a mask that fades within a second.
void showmask();

} // namespace root
