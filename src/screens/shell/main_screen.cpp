/*
 * Builds the main screen and switches between its tabs. A press on a tab marks its button and runs
 * the builder at the same position in a table. The main panel is only hidden when another tab
 * opens, so its rows survive, while the other panels are destroyed. A language switch words the
 * bars and columns again and then puts the waiting offers back.
 */
#include "screens/shell/main_screen.h"

#include "flow/preset_names.h"
#include "pending/foreknowledge.h"
#include "pending/store.h"
#include "screens/panels.h"
#include "screens/pending_rows.h"
#include "screens/shell/top_bar.h"
#include "screens/widgets.h"
#include "state/plans.h"
#include "state/texts.h"

namespace root {
namespace {

constexpr int mainTab = 0, peopleTab = 2;
// The position here is the tab's number, which also picks its button and its caption, so a
// reordering must change all of these and the two constants above.
constexpr std::array tabBuilders{showmain, showsch, showpeople, showitem, showconfig};

void markTab(int tab) {
    screen()["bottom/bts"].set("bt", tab);
    screen()["top/helpbt"].show(tab == mainTab);
    screen()["top/peoplebt"].show(tab == peopleTab);
}

} // namespace

void buildMainScreen() {
    pretop();
    prebottom();
    // This empties both columns, so it has to run before the pending rows are added below.
    premain();
    // A loaded game's rows come back before the main tab looks for new ones.
    forgetPendingRows();
    for (const int key : dns::prehis.keys()) addprehis0(key);
    showtop();
    showmain();
    showbottom(mainTab);
}

void refreshlan() {
    // The dictionary is reloaded first because the calls below take their captions from it.
    dns::setlan();
    translatePresetNames();
    pretop();
    prebottom();
    premain();
    showconfig();
    showtop();
    // The pending list was emptied with the feed, but its offers still wait for an answer.
    for (const int key : dns::prehis.keys())
        if (hasPendingRow(key)) swallow("pending row", [key] { addPendingRow(key); });
}

void prebottom() {
    for (int tab = 0; tab < std::ssize(tabBuilders); ++tab) {
        screen()[keyOf("bottom/bts/bt", tab, "/Text")].text(textOf("crect", tab)).parent().onClick([tab] {
            markTab(tab);
            tabBuilders[tab]();
        });
    }
}

void premain() {
    label(screen()["main"], {{"text0/Text", "maint0"}, {"text1/Text", "maint1"}, {"text2", "maint2"}});
    clearobj(screen()["main/lrect/content"]);
    clearobj(screen()["main/rrect/content"]);
}

void showmain() {
    clearcrect();
    // `clearcrect` has just hidden this panel, so it must be shown again after that call.
    const Node main = screen()["main"].show();
    main["lrect"].scrollTo(1);
    main["rrect"].scrollTo(0);
    checkprehis();
}

void showbottom(int num) {
    screen()["bottom"].show();
    markTab(num);
}

void clearcrect() {
    screen()["main"].hide();
    for (const char* panel : {"sch", "people", "item", "config"}) screen().find(panel).destroy();
}

} // namespace root
