/*
 * Wraps node calls for the screens. Buttons bound here pass through `withClickSound` once,
 * whichever overload is used. The routines take nodes by value, because a reference could dangle
 * once they suspend. `pageAtEnd` acts while the switch "onset" is on, and `seton` turns it on a
 * frame late.
 */
#include "screens/widgets.h"

#include "platform/system.h"
#include "screens/sounds.h"
#include "state/texts.h"

namespace root {

Action withClickSound(Action action) {
    return [action = std::move(action)] {
        playsebt();
        action();
    };
}

Node onPress(const Node& button, Action action) { return button.onClick(withClickSound(std::move(action))); }

Node onPress(const Node& button, std::string_view caption, Action action) {
    return onPress(button.text(caption), std::move(action));
}

// The address is copied into the action, which runs after this call has returned.
void bindLink(const Node& button, std::string_view caption, const std::string& address) {
    onPress(button.interactable(!address.empty()), caption, [address] { platform::openWebAddress(address); });
}

void label(const Node& under, std::initializer_list<std::pair<std::string_view, std::string>> pathsAndKeys) {
    for (const auto& [path, key] : pathsAndKeys) under[path].text(dns::af[key]);
}

void clearobj(const Node& container) { container.clear(); }

void showobj(const Node& object) { object.show(); }

Routine destroyobj(Node object) {
    if (object) object.hide();
    co_await nextFrame();
    object.destroy();
}

Routine waitanddestroy(Node object, float time) {
    co_await seconds(time);
    if (object) object.hide();
}

// The view is tested after the wait, as it may be destroyed meanwhile.
Routine scrollNextFrame(Node view, double position) {
    co_await nextFrame();
    if (view) view.scrollTo(position);
}

Routine setnp(Node view) { return scrollNextFrame(view, 1); }

// The layout is redone only when both switches already hold; `nextPage` then runs again in each
// frame until one of the tests fails.
void pageAtEnd(const Node& view, Action nextPage) {
    view.everyFrame([view, nextPage = std::move(nextPage)] {
        // Laid out again before the last look, in case rows have been added that the view does not yet know of.
        if (view.flag("onset") && view.flag("atEnd") && view.layOut().flag("atEnd")) nextPage();
    });
}

Routine seton(Node view) {
    co_await nextFrame();
    if (view) view.set("onset", true);
}

} // namespace root
