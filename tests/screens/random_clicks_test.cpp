// A player who clicks wherever there is a button. Nothing may break, and there is always a way back to the game.
#include <random>

#include "flow/tick.h"
#include "screen_fixture.h"
#include "screens/shell/clock.h"
#include "state/calendar.h"

using namespace root;

namespace {

/// The panel or pop-up, a child of one of the layers, that holds a node.
Node holderOf(Node node) {
    const std::array layers{screen(), this1(), canvas4(), canvas2()};
    while (node.parent() && std::ranges::find(layers, node.parent()) == layers.end()) node = node.parent();
    return node;
}

class RandomClicks : public ScreenTest {
protected:
    std::size_t below(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(dice_); }

    /// The buttons of the uppermost pop-up; none when the main screen is uncovered.
    static std::vector<Node> popUpButtons() {
        std::vector<Node> buttons = robot::buttons();
        const Node top = buttons.empty() ? Node() : holderOf(buttons.back());
        if (!top || top.parent() == screen()) return {};
        std::erase_if(buttons, [&top](const Node& button) { return holderOf(button) != top; });
        return buttons;
    }

    /// Mostly a button of the pop-up, if there is one; otherwise any, covered or not.
    void clickSomething() {
        std::vector<Node> buttons = popUpButtons();
        if (buttons.empty() || below(10) == 0) buttons = robot::buttons();
        if (!buttons.empty()) robot::click(buttons[below(buttons.size())]);
        robot::frames(static_cast<int>(below(4)));
    }

    static bool isOnMainScreen() {
        return screen()["top"].onScreen() && !canvas4().shown() && !canvas2()["mask"].shown() && popUpButtons().empty();
    }

    /// Closes what is open, by its back button where it has one, and lets a slot pass.
    bool findsWayBack() {
        for (int attempt = 0; attempt < 500; ++attempt) {
            if (isOnMainScreen()) {
                robot::click(screen()["bottom/bts/bt0"]);
                if (onpause()) robot::click(screen()["top/timebt"]);
                const int before = dns::time();
                if (robot::waitUntil([before] { return dns::time() != before; }, 5)) return true;
                continue;
            }
            const std::vector<Node> buttons = popUpButtons();
            const auto back = std::ranges::find(buttons, "backbt", &Node::name);
            back != buttons.end() ? robot::click(*back) : clickSomething();
            robot::frames(10);
        }
        return false;
    }

private:
    std::mt19937 dice_{static_cast<unsigned>(GetParam())};
};

} // namespace

IN_BOTH_LANGUAGES(RandomClicks);

TEST_P(RandomClicks, BreakNothingAndLeadToNoDeadEnd) {
    playToMainScreen();
    for (int round = 0; round < 20; ++round) {
        for (int click = 0; click < 100; ++click) clickSomething();
        const bool found = findsWayBack();
        if (!found) shot("dead-end");
        ASSERT_TRUE(found) << "round " << round << ":\n" << robot::texts(this1());
    }
}
