#include "screens/life/start_up.h"

#include <optional>

#include "flow/life.h"
#include "flow/preset_names.h"
#include "flow/tick.h"
#include "persistence/folder_lock.h"
#include "persistence/save_sets.h"
#include "persistence/saves.h"
#include "platform/system.h"
#include "platform/window.h"
#include "screens/account/account.h"
#include "screens/controller.h"
#include "screens/dialogs.h"
#include "screens/life/endings.h"
#include "screens/panels.h"
#include "screens/shell/clock.h"
#include "screens/shell/feed.h"
#include "screens/shell/main_screen.h"
#include "screens/widgets.h"
#include "state/cipher.h"
#include "state/texts.h"

namespace root {
namespace {

/// Petals scatter under the pointer for as long as it is down.
Routine followPointer() {
    const Node mark = ui::scene()["touchp"];
    for (;;) {
        if (const ui::Pointer pointer = ui::pointer(); pointer.down) mark.place(pointer.x, pointer.y).play("scatter");
        co_await nextFrame();
    }
}

/// Escape answers what is open, and the quit question is asked only over the game itself: one over another question
/// would leave that one waiting underneath.
void askToQuit() {
    if (!answerEscape()) showask(quitQuestion(), al0, EnterKey::takesNo);
}

} // namespace

void start() {
    connectScreens();
    clearscreen();
    setOnpause(true);
    dns::init();
    ui::onBackKey(askToQuit);
    ui::onEnterKey(answerEnter);
    try {
        dataFolder = platform::dataFolder();
        platform::configFolder();
    } catch (const platform::NoHomeFolder&) {
        // Nowhere to keep a game: said, rather than written at the root of the disk.
        return static_cast<void>(showenter(dns::af["nohomefolder"], al0));
    }
    _uuid = platform::preference("uuid0");
    connectServer();
    dlog(dataFolder);
    followPointer();

    // The language is kept beside the settings of the saves, so that the player hears of a lost game in their own.
    if (const std::string language = platform::preference("lan"); language == "0" || language == "1") {
        dns::sf.set("lan", language);
        dns::setlan();
    }
    // Before anything reads or writes the saves, which a second game on the same folder would mix with its own. A
    // folder that can be written but not locked is not played on: a second game could not be told from none.
    std::optional<bool> ours;
    swallow("holding the data folder", [&] { ours = holdDataFolder(dataFolder); });
    if (!ours) return static_cast<void>(showenter(dns::af["folderunlockable"], al0));
    if (!*ours) return static_cast<void>(showenter(dns::af["alreadyrunning"], al0));
    if (!_uuid.empty()) return startall();
    _uuid = platform::newGuid();
    swallow("preferences", [] { platform::setPreference("uuid0", _uuid); });
    // Lost preferences are no new install: the saves carry their install id and the language.
    if (hasSaves()) return startall();
    showsetlan(LanguageChoice::firstStart, startall);
}

void showsetlan(LanguageChoice occasion, Action next) {
    const bool fromSettings = occasion == LanguageChoice::fromSettings;
    const Node chooser = canvas2().replace("ui/lanchoose", "lanchoose");
    // Outside the settings a language must be chosen, and neither a tap nor Escape closes the chooser.
    const Action close = withClickSound([chooser] { chooser.destroy(); });
    chooser.interactable(fromSettings).onClick(close);
    onEscape(chooser, fromSettings ? close : Action());
    chooser["hint"].text(fromSettings ? dns::af["tiptapclose"] : "");
    // The language that the game speaks now is marked, and Enter takes it. Before any is chosen, that is the one the
    // system's locale speaks: Chinese for Chinese, English for any other language it names, Chinese for none.
    const std::string system = platform::systemLanguage();
    const bool chosen = fromSettings || platform::preference("lan") == "0" || platform::preference("lan") == "1";
    const int marked = chosen ? (dns::sf["lan"] == "1" ? 1 : 0) : (system.empty() || system == "zh" ? 0 : 1);
    for (const int language : {0, 1}) {
        const Action choose = withClickSound([=] {
            dns::sf.set("lan", std::to_string(language));
            swallow("preferences", [] { platform::setPreference("lan", dns::sf["lan"]); });
            chooser.destroy();
            if (fromSettings) return refreshlan();
            dns::setlan();
            next();
        });
        chooser[keyOf("bt", language)].text(dns::lf[keyOf("lan", language)]).set("primary", language == marked);
        chooser[keyOf("bt", language)].onClick(choose);
        if (language == marked) onEnter(chooser, choose);
    }
}

void startall() {
    loadgame(0, /*withpastlife=*/true);
    setOnpause(true);
    looptime();
    showpasthis();
    showchangelo();
}

Routine loadsceen() {
    co_await nextFrame();
    dlog("loadsceen");
    // The past life is not saved again, so its names may be in an earlier language.
    swallow("preset names", translatePresetNames);
    if (lifeHasEnded()) co_return overeventend1();
    buildMainScreen();
    for (const auto apply : {refreshmusic, refreshse, refreshspeed, refreshftext, refreshftext1}) apply();
    playbgm1();
    setOnpause(true);
    startPlaying();
    setrrecth();
}

void al0() { ui::quit(); }

} // namespace root
