// The program's one window and its frames. A scene is laid out in fixed units and scaled to whatever size the window
// has. Qt draws only what changed, so the frames that drive the routines come from a timer of our own.
#pragma once

#include "platform/node.h"

namespace ui {

/// What to open.
struct WindowOptions {
    std::string scene = "ui/scene"; ///< the template that fills the window
    std::string title = "Annals";
    int width = 1080; ///< the scene's width in units
    int height = 1920; ///< its least height; a taller window gives it up to a quarter more
};

/// The primary button or finger, in the scene's units.
struct Pointer {
    bool down = false;
    double x = 0, y = 0;
};

/// The whole of a windowed program's main: opens the window, calls `start`, and runs frames until the program is
/// ended. A failure on the way up is shown in a plain window of its own. Returns the exit code.
int run(int argc, char** argv, const WindowOptions& options, const Action& start);

/// Starts Qt, once. `run` does it itself.
void startToolkit(int argc, char** argv);
/// Opens the window, in place of any earlier one, without starting the frame timer.
void openWindow(const WindowOptions& options);
/// Closes the window and stops the routines; every node is then gone.
void closeWindow();
/// Runs one frame: the routines, then the nodes' frame actions.
void step(double seconds);

/// Frees at once what the templates' scripts no longer use. For stress tests.
void collectGarbage();

/// The root of the scene.
Node scene();
/// Where the pointer is, and whether it is down.
Pointer pointer();
/// Sets what the back key does; on a keyboard it is Escape.
void onBackKey(Action action);
/// Sets what Return and the keypad's Enter do. The action answers whether it took the key; one it leaves goes on to
/// what has the focus, so a field still takes its Enter.
void onEnterKey(std::function<bool()> action);
/// Sets what is asked when the window is to be closed: it answers whether the window may close now.
void onCloseRequest(std::function<bool()> mayClose);
/// Ends the program once the present frame is over.
void quit();
/// The same, with an exit code that tells of a failure.
void quitWith(int code);

} // namespace ui
