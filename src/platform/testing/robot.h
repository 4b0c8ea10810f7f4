// A player for tests. It opens the window off screen, owns the clock of the frames and animations, and sends real
// pointer and key events, so that a button which is covered, hidden or out of reach is not pressed.
#pragma once

#include "platform/window.h"

#include <filesystem>

namespace robot {

/// Opens a window of half the scene's size off screen, with a new empty folder for the saves and preferences.
void open(const ui::WindowOptions& options = {});
/// Closes the window and opens a new one on the same folder, as when the program is started again.
void reopen(const ui::WindowOptions& options = {});
/// Closes the window and removes the folder.
void close();

/// Runs frames of a sixtieth of a second.
void frames(int count = 1);
/// Runs the frames of so many seconds.
void wait(double seconds);
/// Runs frames until a condition holds, for at most so many of the game's seconds. Tells whether it does.
bool waitUntil(const std::function<bool()>& condition, double seconds = 30);
/// Draws what has changed, as the window does after each frame.
void draw();

/// Scrolls a node into view and puts the pointer down on its middle. Throws when the node is not on screen.
void press(const ui::Node& node);
/// Lifts the pointer.
void release();
/// Moves the pointer, no button down, onto a node's middle; an empty node moves it off the window.
void pointTo(const ui::Node& node);
/// Presses, releases and runs one frame.
void click(const ui::Node& node);
/// Clicks at a point of the scene, in units.
void clickAt(double x, double y);
/// Drags from a node's middle by so many units.
void drag(const ui::Node& node, double dx, double dy);
/// Turns the wheel over a node; negative notches scroll down.
void wheel(const ui::Node& node, int notches);
/// Clicks a field, replaces its text as an input method would, and presses Enter.
void type(const ui::Node& field, std::string_view text);
/// Presses Escape.
void back();
/// Presses Return, or the keypad's Enter.
void enter(bool keypad = false);

/// Asks the window to close, as the button of its title bar does. Tells whether it closed.
bool requestClose();

/// Every node on screen that has a click action and takes clicks, covered or not.
std::vector<ui::Node> buttons();
/// The texts of all labels on screen under a node, a line each.
std::string texts(const ui::Node& under);
/// Makes the program see the system's locale as this one ("en_GB"); "C" names no language.
void setLocale(const std::string& name);
/// The warnings of Qt and QML since the last call.
std::vector<std::string> takeWarnings();
/// Lets animations end and, if $ANNALS_SHOTS names a folder, writes the window there as NAME.png.
void screenshot(const std::string& name);

} // namespace robot
