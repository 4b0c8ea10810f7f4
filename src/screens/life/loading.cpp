#include "screens/life/loading.h"

#include "flow/tick.h"
#include "persistence/saves.h"
#include "platform/system.h"
#include "screens/account/account.h"
#include "screens/dialogs.h"
#include "screens/life/endings.h"
#include "screens/life/start_up.h"
#include "screens/shell/clock.h"
#include "state/calendar.h"
#include "state/cipher.h"
#include "state/texts.h"

namespace root {
namespace {

/// Where the folder of what could not be read is named.
std::string setAsideLine(int folder) {
    return folder == 0 ? "" : "\n" + dns::af["setaside0"] + std::to_string(folder) + dns::af["setaside1"];
}

/// What the player must hear of a load that did not simply open the newest save; empty when there is nothing.
std::string loadNews(const LoadReport& report) {
    std::string news;
    const auto add = [&news](const std::string& line) { news += (news.empty() ? "" : "\n") + line; };
    if (report.olderLoaded) {
        const std::string date = dns::gettimes(dns::time(), /*withtime=*/false, /*withblank=*/false, /*isnum=*/true);
        // A save that the game's end cut short is no damage, and the player should not fear for the others.
        const char* opening = report.newestInterrupted ? "loadinterrupted0" : "loadolder0";
        add(typography::join(dns::af[opening], date, dns::af["loadolder1"]));
    }
    if (report.loadedUnchecked) add(dns::af["loadunchecked"]);
    if (report.pastLifeLost) add(dns::af["pastlifelost"]);
    if (report.pastCopyDamaged && !report.pastLifeLost) add(dns::af["pastcopydamaged"]);
    if (const std::string asideAs = platform::preferencesSetAside(); !asideAs.empty())
        add(dns::af["prefsrebuilt0"] + asideAs + dns::af["prefsrebuilt1"]);
    return news.empty() ? news : news + setAsideLine(report.setAside);
}

/// The preferences keep what the saves need to be told apart from another install's, and the language, so that a
/// start that finds no readable settings still speaks to the player in their own. A language chosen reaches the
/// preferences at once, while the saves hear of it only at the next save: the preferences' choice is the newer one,
/// and the saves' speaks only where the preferences keep none.
void keepInPreferences() {
    swallow("preferences", [] {
        if (platform::preference("uuid0") != _uuid) platform::setPreference("uuid0", _uuid);
        const std::string chosen = platform::preference("lan");
        if (chosen != "0" && chosen != "1") return platform::setPreference("lan", dns::sf["lan"]);
        if (chosen == dns::sf["lan"]) return;
        dns::sf.set("lan", chosen);
        dns::setlan();
    });
}

Routine openLoadedGame(std::string news) {
    co_await loadsceen();
    // Told only once the player has closed it: a game that ends before tells it again at the next start.
    if (!news.empty()) showenter(news, [] { swallow("forgetting the news of the load", forgetUntoldLoad); });
}

void tellOfLostGame(const LoadReport& report) {
    keepInPreferences();
    showenter(dns::af["gamelost"] + setAsideLine(report.setAside), newgame);
}

} // namespace

void showsavelog(const std::string& text, float done) {
    canvas4().show().set("done", static_cast<double>(done))["Text"].text(text);
}

void afterLoading(const LoadReport& report) {
    canvas4().hide();
    switch (report.result) {
    case LoadResult::loaded:
        lastSavedAt = dns::time();
        keepInPreferences();
        openLoadedGame(loadNews(report));
        requestStatus();
        break;
    case LoadResult::newGame:
        if (!report.hadSaves) {
            showenter(dns::af["nosavedate"], newgame);
        } else if (!report.settingsRead && platform::preference("lan").empty()) {
            // Nothing says which language the player chose: ask again, then tell them in it.
            showsetlan(LanguageChoice::afterLoss, [report] { tellOfLostGame(report); });
        } else {
            tellOfLostGame(report);
        }
        break;
    case LoadResult::restartLife:
        keepInPreferences();
        // A first life has no past life that could be safe.
        showenter(dns::af[dns::lifenum() > 1 ? "nosavedate2" : "nosavedate3"] + setAsideLine(report.setAside),
                  newgame1);
        break;
    case LoadResult::brokenResource: showenter(dns::af["brokenresource"] + "\n\n" + report.brokenResource, al0); break;
    }
}

void showSaveError(SaveProblem problem) {
    // The disk stays full while time runs on, and each month would add a dialog: time stops, and one is enough.
    static Node shown;
    setOnpause(true);
    if (shown && shown.onScreen()) return;
    const char* text = problem == SaveProblem::diskFull      ? "saveerr"
                       : problem == SaveProblem::notWritable ? "saveerrwrite"
                                                             : "saveerrother";
    shown = showenter(dns::af[text], [] {});
}

} // namespace root
