#include "screens/dialogs.h"

#include "base/utf.h"
#include "flow/tick.h"
#include "screens/sounds.h"
#include "screens/text/rows.h"
#include "screens/widgets.h"
#include "state/texts.h"

namespace root {
namespace {

constexpr std::array helpKeys{"helpsave",      "helpui",        "helpui1",       "helplife",      "helpnextlife",
                              "helpnextlife1", "helpnextlife2", "helpnextlife3", "helpnextlife4", "helpprehis",
                              "helpprehis1",   "helphistory",   "helplo",        "helplove",      "helpstar",
                              "helppre",       "helpeff",       "helpact",       "helpmoney",     "helpskill"};

/// Room under a tip's text for the line that says how to close it.
constexpr double hintHeight = 60;

/// Puts a text into a tip box and tells how high the box must be for it.
double tipHeight(const Node& box, std::u32string_view text) {
    return box["Image/Text"].text(utf::encode(text)).preferredHeight() + 40 + hintHeight;
}

/// How many characters the first page of an overlong tip takes: all that fit, but it leaves two for the next page.
std::size_t firstPageLength(const Node& box, std::u32string_view text, double room) {
    std::size_t fits = 1, tooMany = text.size() - 1;
    while (tooMany - fits > 1) {
        const std::size_t middle = (fits + tooMany) / 2;
        (tipHeight(box, text.substr(0, middle)) <= room ? fits : tooMany) = middle;
    }
    return fits;
}

/// A popup that takes keys, and what Escape and Enter do while it is the last opened of those on screen.
struct Keys {
    Node popup;
    Action escape, enter;
    bool takesEnter = false;
};

/// The popups that take keys, oldest first.
std::vector<Keys> popups;

/// The entry of a popup. One that changes its answers, as the black screen does with each text, keeps its place.
Keys& keysOf(const Node& popup) {
    std::erase_if(popups, [](const Keys& entry) { return !entry.popup; });
    const auto known = std::ranges::find(popups, popup, &Keys::popup);
    return known != popups.end() ? *known : popups.emplace_back(Keys{popup});
}

/// The entry of the popup opened last of those on screen; null when none is.
const Keys* openPopup() {
    std::erase_if(popups, [](const Keys& entry) { return !entry.popup; });
    const auto open =
        std::ranges::find_if(popups.rbegin(), popups.rend(), [](const Keys& entry) { return entry.popup.onScreen(); });
    return open == popups.rend() ? nullptr : &*open;
}

} // namespace

void onEscape(const Node& popup, Action answer) { keysOf(popup).escape = std::move(answer); }

void onEnter(const Node& popup, Action answer) {
    Keys& keys = keysOf(popup);
    keys.enter = std::move(answer);
    keys.takesEnter = true;
}

void onKeys(const Node& popup, const Action& answer) {
    onEscape(popup, answer);
    onEnter(popup, answer);
}

Node onBack(const Node& popup, const Node& button, std::string_view caption, Action action) {
    const Action back = withClickSound(std::move(action));
    onEscape(popup, back);
    return button.text(caption).onClick(back);
}

bool answerEscape() {
    const Keys* open = openPopup();
    if (!open) return false;
    const Action answer = open->escape; // a copy: the answer closes its popup
    if (answer) answer();
    return true;
}

bool answerEnter() {
    const Keys* open = openPopup();
    if (!open || !open->takesEnter) return false;
    const Action answer = open->enter;
    if (answer) answer();
    return true;
}

Node showask(const std::string& text, Action yesfunc, EnterKey enter) {
    const bool wasPaused = onpause();
    setOnpause(true);
    const Node dialog = this1().add("ui/yesorno");
    const auto close = [dialog, wasPaused] {
        setOnpause(wasPaused);
        playsebt();
        dialog.destroy();
    };
    dialog["Image/Text"].text(text);
    dialog["Image/nobt"].text(dns::af["nobt"]).onClick(close);
    const Action yes = [close, yesfunc = std::move(yesfunc)] {
        close();
        yesfunc();
    };
    dialog["Image/yesbt"].text(dns::af["yesbt"]).onClick(yes);
    onEscape(dialog, close);
    // Enter takes the marked answer: yes, unless that answer throws something away.
    const bool yesMarked = enter == EnterKey::takesYes;
    dialog["Image/yesbt"].set("primary", yesMarked);
    dialog["Image/nobt"].set("primary", !yesMarked);
    onEnter(dialog, yesMarked ? yes : Action(close));
    return dialog;
}

Node showaskwithrect(const Segments& text, const std::string& yestext, Action yesfunc, const std::string& notext,
                     Action nofunc) {
    setOnpause(true);
    const Node dialog = this1().add("ui/yesornowithrect");
    const auto answer = [dialog](Action action) {
        return [dialog, action = std::move(action)] {
            dialog.destroy();
            setOnpause(false);
            action();
        };
    };
    showtextwithbt(dialog["Image/content"], text, /*ispast=*/false, /*clear=*/true);
    onPress(dialog["Image/yesbt"], yestext, answer(std::move(yesfunc)));
    onPress(dialog["Image/nobt"], notext, answer(std::move(nofunc)));
    // Either answer turns the story, so neither is given by a key, nor marked as the one to take: a proposal
    // accepted binds her life, and a lacquered Accept would urge it.
    for (const char* button : {"Image/yesbt", "Image/nobt"}) dialog[button].set("primary", false);
    onEscape(dialog);
    onEnter(dialog);
    return dialog;
}

Node showenter(const std::string& text, Action yesfunc) {
    playse("ask");
    const Node dialog = this1().add("ui/enter");
    dialog["Image/Text"].text(text);
    const Action acknowledge = withClickSound([dialog, yesfunc = std::move(yesfunc)] {
        dialog.destroy();
        yesfunc();
    });
    dialog["Image/bt"].text(dns::af["enterbt"]).onClick(acknowledge);
    onKeys(dialog, acknowledge);
    return dialog;
}

namespace {

/// Whether time ran before the open tip stopped it; a tip that replaces another or turns a page keeps it.
bool timeRanBeforeTip = false;

void showTipPage(const std::string& tip) {
    const Node box = this1().replace("ui/helps", "tip");
    const std::u32string text = utf::decode(tip);
    const double room = screen().height();
    const bool whole = text.size() < 3 || tipHeight(box, text) <= room;
    const std::size_t shown = whole ? text.size() : firstPageLength(box, text, room);
    box["Image"].set("height", tipHeight(box, text.substr(0, shown)));
    // A box with no button must say that a tap closes it, or turns to what did not fit.
    box["Image/hint"].text(dns::af[whole ? "tiptapclose" : "tiptapmore"]);
    const Action tap = withClickSound([box, rest = utf::encode(text.substr(shown))] {
        box.destroy();
        if (!rest.empty()) return showTipPage(rest);
        if (timeRanBeforeTip) setOnpause(false);
    });
    box.onClick(tap);
    onKeys(box, tap);
}

} // namespace

// A tip holds time until it is read, as a question does: at the fastest pace a notice of the tick would otherwise
// stand over a running clock, beside a date that is no longer its own, until the player looks up.
void showtip(const std::string& tip) {
    if (!this1().find("tip")) timeRanBeforeTip = !onpause();
    setOnpause(true);
    showTipPage(tip);
}

void showhelp() {
    if (helpnum >= std::ssize(helpKeys)) helpnum = 0;
    showtip(dns::af[helpKeys[helpnum]]);
    ++helpnum;
}

void resethelp(const std::string& content) {
    onPress(screen()["top/helpbt"], [content] { content.empty() ? showhelp() : showtip(dns::af[content]); });
}

} // namespace root
