/*
 * Looks up the window's layers by name in the scene at each call, and writes to the error texts
 * and the log.
 */
#include "screens/layers.h"

#include "base/log.h"
#include "platform/window.h"
#include "screens/widgets.h"

namespace root {

Node screen() { return ui::scene()["Canvas"]; }
Node this1() { return ui::scene()["this1"]; }
Node canvas4() { return ui::scene()["Canvas4"]; }
Node canvas2() { return ui::scene()["Canvas2"]; }

void clearscreen() {
    for (const Node& child : screen().children()) child.show(child.name() == "Image");
    // "lotexta" is skipped, so it stays shown or hidden as it was.
    for (const Node& child : this1().children())
        if (child.name() != "lotexta") child.hide();
}

void showerr0(const std::string& text) {
    const Node log = canvas2()["errtext"];
    // No separator is added: "no network" reported twice reads "no networkno network".
    log.text(log.text() + text);
}

void showerr(const std::string& text) { ui::scene()["Canvas7/Text"].text(text); }

void ReceiveNetworkError(const std::string& errorMessage) { showerr0(errorMessage); }

void dlog(const std::string& text) { traceLine(text); }

void showmask() { waitanddestroy(canvas2()["mask"].show().play("mask"), 1); }

} // namespace root
