// The settings tab, and what each setting does. A setting changes in memory and reaches the disk with the next save.
#include "platform/audio.h"
#include "platform/system.h"
#include "screens/account/account.h"
#include "screens/dialogs.h"
#include "screens/life/endings.h"
#include "screens/life/start_up.h"
#include "screens/panels.h"
#include "screens/shell/clock.h"
#include "screens/shell/main_screen.h"
#include "screens/widgets.h"
#include "state/texts.h"

namespace root {
namespace {

/// A row of options. Its button "btN" stores the digit N.
struct Switch {
    const char* setting;
    const char* path;
    const char* title;
    std::vector<const char*> options;
    void (*refresh)();

    const std::string& value() const { return dns::sf[setting]; }
    /// The stored digit, or `otherwise` when no option stands for the value.
    int chosen(int otherwise) const {
        for (int option = 0; option < std::ssize(options); ++option)
            if (value() == std::to_string(option)) return option;
        return otherwise;
    }
    void storeIfEmpty(const char* initial) const {
        if (value().empty()) dns::sf.set(setting, initial);
    }
    /// Marks an option, if the tab is open.
    void mark(int marked) const {
        const Node row = screen().find(keyOf("config/content/", path));
        for (int option = 0; row && option < std::ssize(options); ++option)
            row[keyOf("bt", option)].selected(option == marked);
    }
    void bind(const Node& content) const {
        const Node row = content[path].text(dns::af[title]);
        for (int option = 0; option < std::ssize(options); ++option) {
            onPress(row[keyOf("bt", option)], dns::af[options[option]], [this, option] {
                dns::sf.set(setting, std::to_string(option));
                refresh();
            });
        }
        if (const Node help = row.find("helpbt")) onPress(help, [this] { showtip(textOf(title, "help")); });
        refresh();
    }
};

const Switch music{"music", "bg2/text0", "config3", {"on", "off"}, refreshmusic};
const Switch sound{"se", "bg2/text1", "config4", {"on", "off"}, refreshse};
const Switch speed{"speed", "bg3/text0", "config5", {"config50", "config51", "config52", "config53"}, refreshspeed};
const Switch feed{"ftext", "bg7/text0", "config9", {"on", "off"}, refreshftext};
const Switch pending{"ftext1", "bg8/text0", "config10", {"config10bt0", "config10bt1", "config10bt2"}, refreshftext1};

void applyVolume(const Switch& setting, std::initializer_list<audio::Channel> channels) {
    const int muted = setting.chosen(0);
    setting.mark(muted);
    for (const audio::Channel channel : channels) audio::setVolume(channel, muted ? 0 : 0.5F);
}

/// The seconds between two ticks.
float getspeed() {
    constexpr std::array intervals{0.1F, 0.25F, 0.8F, 1.5F};
    const int option = speed.chosen(-1);
    return option < 0 ? 1 : intervals[option];
}

/// Every question of the settings throws something away, the sign-in, the saves or what was played since the last
/// save: Enter leaves them to the buttons.
void bindQuestion(const Node& button, std::string_view caption, std::string question, Action yes) {
    onPress(button, dns::af[caption], [question = std::move(question), yes = std::move(yes)] {
        showask(dns::af[question], yes, EnterKey::takesNo);
    });
}

void bindAccount(const Node& block) {
    label(block, {{"text0", "config0"}});
    onPress(block["bt0"], dns::af["config00"], showsignup);
    bindQuestion(block["bt1"], "config01", "askdeleteid", re2);
    onPress(block["bt2"], dns::af["config02"], showsignin);
    refreshAccount();
}

void bindVersionAndLanguage(const Node& block) {
    label(block, {{"text0", "config1"}, {"text1", "config2"}});
    block["text0/Text"].text(dns::af["config1_1"] + platform::version());
    if (dns::sf["lan"].empty()) dns::sf.set("lan", "0");
    onPress(block["bt0"], dns::lf["lan" + dns::sf["lan"]], [] { showsetlan(LanguageChoice::fromSettings); });
}

void bindCredits(const Node& content) {
    label(content, {{"bg5/text0", "config6"}, {"bg6/text0", "config7"}});
    const std::string home = platform::preference("homeurl");
    bindLink(content["bg5/text0/bt0"], dns::af["staff0"], home);
    bindLink(content["bg5/text0/bt1"], dns::af["staff1"], platform::preference("crediturl"));
    bindLink(content["bg5/text0/bt2"], dns::af["staff2"], platform::preference("toolurl"));
    bindLink(content["bg6/bt"], dns::af["config80"],
             home.empty() ? "" : home + (home.ends_with('/') ? "game" : "/game"));
}

} // namespace

void refreshmusic() { applyVolume(music, {audio::Channel::music}); }

void refreshse() { applyVolume(sound, {audio::Channel::effect, audio::Channel::click}); }

void refreshspeed() {
    speed.storeIfEmpty("2");
    const int chosen = speed.chosen(-1);
    // At the fastest pace an invitation can pass between two glances: the first time it is chosen, the player is
    // told of the button that runs time until something needs her answer. The settings keep that she was told.
    if (chosen == 0 && dns::sf["toldfastpace"].empty() && screen().find("config/content")) {
        dns::sf.set("toldfastpace", "1");
        showtip(dns::af["fastpacetip"]);
    }
    speed.mark(chosen);
    spawnWait = getspeed();
    // How fast the chosen pace runs, in a sentence under the options.
    if (const Node says = screen().find("config/content/bg3/text1"); says && chosen >= 0)
        says.text(textOf("config5t", chosen));
}

void refreshftext() { feed.mark(feed.chosen(0)); }

void refreshftext1() {
    pending.storeIfEmpty("2");
    const int chosen = pending.chosen(2);
    pending.mark(chosen);
    // What the chosen option means for the run button, in a sentence under the options.
    if (const Node says = screen().find("config/content/bg8/text1")) says.text(textOf("config10t", chosen));
}

void showconfig() {
    clearcrect();
    const Node content = screen().add("ui/config")["content"];
    bindAccount(content["bg0"]);
    bindVersionAndLanguage(content["bg1"]);
    for (const Switch* row : {&music, &sound, &speed, &feed, &pending}) row->bind(content);
    bindQuestion(content["bg4/restartbt"], "restartbt", "askrestart", newgame0);
    onPress(content["bg4/quitbt"], dns::af["quitbt"], [] { showask(quitQuestion(), al0, EnterKey::takesNo); });
    onPress(content["bg4/savebt"], dns::af["savebt"], [] { savegame(/*askedFor=*/true); });
    bindCredits(content);
}

} // namespace root
