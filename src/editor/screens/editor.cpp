#include "editor/screens/editor.h"

#include "base/log.h"
#include "editor/model/adders.h"
#include "editor/model/generations.h"
#include "editor/model/opening.h"
#include "editor/model/person_form.h"
#include "editor/model/validator.h"
#include "editor/model/working_files.h"
#include "editor/screens/controls.h"
#include "editor/screens/panels.h"
#include "editor/screens/sheet.h"
#include "state/persons.h"
#include "state/vocabulary.h"

namespace addp {
namespace {

std::string worldFolder;
Ints rosterIds;
Lines rosterLines;

Node roster() { return ui::scene()["lrect/content"]; }

void enrol(int id) {
    rosterIds.push_back(id);
    rosterLines.push_back(keyOf(id, "\t", rename1(id), "\t", generationText(id), "\t", who(id).live ? 1 : 0));
}

void fillRoster() {
    rosterIds.clear();
    rosterLines.clear();
    for (const int id : rosterOrder()) enrol(id);
    roster().set("rows", rosterLines).set("picked", -1);
    ui::scene()["lrect/head"].text(say("rosterHead"));
    roster().set("rows", rosterLines).on("picked", guarded([] {
                                             const int id = rosterIds[pickedRow(roster())];
                                             traceLine(keyOf("showperson", id));
                                             showperson(id);
                                         }));
}

void saveTyped() {
    applyForm(shown(), typedForm());
    showOtherSpellings();
    refreshRoster();
    saveWorld(castNamesakes(shown()));
    traceLine("done");
}

/// A name may reach beyond the character, or lose its other spelling: the designer hears of it and agrees first.
void savegame() {
    if (!dns::persons.contains(infoid)) return saveTyped();
    checkForm(shown(), typedForm()); // a mistyped number is told of before any question
    const Lines notes = nameChangeNotes(shown(), typedForm());
    if (notes.empty()) return saveTyped();
    ask(say("nameChanges"), notes, saveTyped);
}

/// Closing drops what is not saved, so it asks first.
bool mayClose() {
    const bool typed = dns::persons.contains(infoid) && hasTypedEdits(shown(), typedForm());
    if (!typed && !worldChangedSinceSaved()) return true;
    ask(say("closeUnsaved"), typed ? Lines{say("andTypedEdits")} : Lines{}, ui::quit);
    return false;
}

/// The check writes to the log; its lines are shown as well.
void checkAges() {
    Lines lines;
    const LogSink former = setLogSink([&lines](std::string_view line) { lines.emplace_back(line); });
    swallow("age check", testc);
    setLogSink(former);
    for (const std::string& line : lines) traceLine(line);
    lines.erase(lines.begin());
    report(lines.empty() ? say("agesSound") : say("agesUnsound"), lines);
}

void bindCommands() {
    struct Newcomer {
        const char* key;
        int sex, nation;
    };
    constexpr Newcomer newcomers[] = {
        {"addWoman", Sex::female, Nation::home},
        {"addMan", Sex::male, Nation::home},
        {"addFirstRealmWoman", Sex::female, Nation::firstRealm},
        {"addFirstRealmMan", Sex::male, Nation::firstRealm},
        {"addSecondRealmWoman", Sex::female, Nation::secondRealm},
        {"addSecondRealmMan", Sex::male, Nation::secondRealm},
    };
    const Node scene = ui::scene();
    onPress(scene["savebt"], "save", savegame);
    for (int number = 0; const Newcomer& newcomer : newcomers) {
        onPress(scene[keyOf("addp", number++)], newcomer.key, [newcomer] {
            whenSheetLeft([newcomer] {
                const int id = creatperson(newcomer.sex, newcomer.nation);
                addpbt(id);
                fillSheet(id);
            });
        });
    }
    onPress(scene["runbt"], "clock", runhistory);
    onPress(scene["lovebt"], "checkAges", checkAges);
    onPress(scene["generatorsbt"], "generators", showGenerators);
}

} // namespace

ui::WindowOptions editorWindow() { return {"ui/editor/scene", "Annals world editor", 2560, 1440}; }

void start(const std::string& folder, int language) {
    worldFolder = folder;
    infoid = -1;
    try {
        openWorld(folder, language);
    } catch (const Refusal& refusal) {
        // Said in the editor's own window and language, with a button that ends the program: without a world there
        // is nothing to edit, and closing the window ends it too.
        ui::scene()["title"].text(say("title"));
        report(refusal.what());
        const auto end = [] { ui::quitWith(1); };
        onPress(ui::scene()["report/Image/backbt"], "ok", end);
        ui::onBackKey(end);
        ui::onEnterKey([end] {
            end();
            return true;
        });
        return;
    }
    ui::scene()["title"].text(say("title"));
    fillRoster();
    bindSheet();
    bindCommands();
    ui::onBackKey(closeTopPanel);
    ui::onEnterKey(answerWithMarkedButton);
    ui::onCloseRequest(mayClose);
    if (dns::persons.contains(Cast::player)) fillSheet(Cast::player);
    repairSpouseTitles();
    noteWorldSaved();
    tell(say("opened", folder, dns::persons.size()));
}

void addpbt(int id) {
    enrol(id);
    roster().set("rows", rosterLines).set("picked", -1);
    markInRoster(infoid);
}

void refreshRoster() {
    const Lines former = std::exchange(rosterLines, {});
    for (const int id : std::exchange(rosterIds, {})) enrol(id);
    // Rows that stand as they were are left alone: the roster may be what was clicked.
    if (rosterLines != former) roster().set("rows", rosterLines).set("picked", -1);
    markInRoster(infoid);
}

void markInRoster(int id) { roster().set("picked", rosterIds.indexOf(id)); }

void saveWorld(const Lines& namesakes) {
    const Lines faults = savef(worldFolder);
    tell(say(faults.empty() ? "saved" : "savedUnsound", worldFolder));
    // A world with faults stays in the working files, to be mended later; the build that reads them stops until then.
    if (!faults.empty()) {
        Lines lines = namesakes;
        lines.insert(lines.end(), faults.begin(), faults.end());
        return report(say("savedWithFaults"), lines);
    }
    if (!namesakes.empty()) report(say("savedNamesake"), namesakes);
}

} // namespace addp
