#include "screens/life/black_screen.h"

#include "screens/widgets.h"
#include "state/texts.h"

namespace root {

void showblackeventbg() { this1().replace("ui/blackevent", "blackevent")["Text"].text(""); }

Routine showblackevent(std::string text, Action func) {
    const Node black = this1()["blackevent"];
    black["Text"].play("blackeventfadeout");
    co_await seconds(0.5);
    black["Text"].text(text).play("blackeventfadein");
    onPress(black.interactable(true), [black, func] {
        black.interactable(false);
        func();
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
