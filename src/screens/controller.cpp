/*
 * Connects the rules to the window: calls that arrive through the `Screens` interface are passed
 * on to the free functions that draw, save or play sound. Nearly all are plain forwarding; only
 * the question dialog keeps something between calls. `connectScreens` installs the one object
 * behind `dns::root0` and empties the row queues, so it has to run before the rules can reach this
 * window.
 */
#include "screens/controller.h"

#include "flow/prompts.h"
#include "persistence/saves.h"
#include "persistence/server/client.h"
#include "screens/dialogs.h"
#include "screens/life/endings.h"
#include "screens/life/loading.h"
#include "screens/panels.h"
#include "screens/pending_rows.h"
#include "screens/portraits.h"
#include "screens/shell/clock.h"
#include "screens/shell/feed.h"
#include "screens/shell/top_bar.h"
#include "screens/sounds.h"
#include "state/screens.h"

namespace {

class WindowScreens : public Screens {
public:
    // The `root::` is needed here and in the forwarders below: without it the name would find the
    // member itself, which would call itself without end.
    void showtip(const std::string& text) override { root::showtip(text); }
    void addpasthis(IntSpan record) override { root::addpasthis(record); }
    void showact2tip(IntSpan effectList) override { root::showact2tip(effectList); }
    void showEnding() override { root::showEndingTexts(); }
    void showVictory() override { root::showVictoryScreen(); }
    void startMonthlySave() override { root::savegame(); }

    /// Only one question waits at a time, so a new one takes the place of the last one's dialog too.
    void showPrompt() override {
        // `openPrompt` must already hold the question when this is called.
        const OpenPrompt& prompt = root::openPrompt.value();
        question_.destroy();
        // The dialog destroys itself and lets time run before it calls either action, so
        // `answerPrompt` starts with the question gone and the clock free.
        question_ = root::showaskwithrect(
            prompt.text, prompt.yesLabel, [] { root::answerPrompt(true); }, prompt.noLabel,
            [] { root::answerPrompt(false); });
    }

    void refreshtime() override { root::refreshtime(); }
    void refreshage() override { root::refreshage(); }
    void refresheff() override { root::refresheff(); }
    void refreshface() override { root::refreshface(); }
    void refreshplay() override { root::refreshplay(); }
    void refreshactbt() override { root::refreshactbt(); }
    void refreshmoney(int type) override { root::refreshmoney(type); }

    void addPendingRow(int key) override { root::addPendingRow(key); }
    void removePendingRow(int key) override { root::removePendingRow(key); }
    void refreshprehis(int key) override { root::refreshprehis(key); }
    void refreshallprehis() override { root::refreshallprehis(); }

    void showsavelog(const std::string& status, float done) override { root::showsavelog(status, done); }
    void loadFinished(const LoadReport& report) override { root::afterLoading(report); }
    void showSaveError(SaveProblem problem) override { root::showSaveError(problem); }
    void posterr(const std::string& text) override { root::posterr(text); }

    void playbgm(const std::string& file) override { root::playbgm(file); }
    void clearPortraits() override { root::clearPortraits(); }

private:
    // The dialog opened last. An answer does not reset it; the next question replaces it.
    Node question_;
};

} // namespace

void root::connectScreens() {
    // Static, so that the pointer in `dns::root0` stays valid after the return. A later call
    // installs the same object again, with its `question_` kept.
    static WindowScreens window;
    dns::root0 = &window;
    for (std::deque<Node>* rows : {&forshowpasthis, &forshowpasthis1, &forshowprehis}) rows->clear();
    spawnWait = 1;
    lastSavedAt = 0;
    // The help cycle starts over at its first text.
    helpnum = 0;
    hiddead = false;
}
