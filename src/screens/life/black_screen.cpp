#include "screens/life/black_screen.h"

#include "screens/dialogs.h"
#include "screens/widgets.h"
#include "state/texts.h"

namespace root {

void showblackeventbg() {
    const Node black = this1().replace("ui/blackevent", "blackevent");
    black["Text"].text("");
    // Escape turns the text as a tap does, and before the first text it does nothing: a quit question over the intro
    // would throw away the character just made, which no save holds yet.
    onEscape(black);
    onEnter(black);
}

Routine showblackevent(std::string text, Action func) {
    const Node black = this1()["blackevent"];
    black["Text"].play("blackeventfadeout");
    co_await seconds(0.5);
    black["Text"].text(text).play("blackeventfadein");
    const Action next = withClickSound([black, func] {
        black.interactable(false);
        func();
    });
    black.interactable(true).onClick(next);
    onKeys(black, [black, next] {
        if (black.flag("interactable")) next();
    });
}

void tellInTurn(const std::vector<std::string>& keys, const Action& then) {
    const std::vector<std::string> rest(keys.begin() + 1, keys.end());
    showblackevent(dns::af[keys.front()], [rest, then] { rest.empty() ? then() : tellInTurn(rest, then); });
}

Routine disblackeventbg(Action dfunc) {
    if (const Node black = this1().find("blackevent")) {
        black.play("blackeventbgfadeout");
        co_await seconds(0.5);
        black.destroy();
    }
    dfunc();
}

} // namespace root
