// The two chronicle panels: one character's, which counts the years of their records but lists none, and the clock's,
// which lists the records of its last slot.
#include "chronicle/history.h"
#include "editor/model/clock.h"
#include "editor/screens/controls.h"
#include "editor/screens/editor.h"
#include "editor/screens/panels.h"
#include "editor/screens/sheet.h"
#include "screens/text/rows.h"
#include "state/calendar.h"
#include "state/history_list.h"
#include "state/persons.h"

namespace addp {
namespace {

constexpr FlowMetrics metrics{
    .lineHeight = 36, .margin = 0, .endMargin = 0, .reserve = 32, .nameGap = 0, .backStep = 0};
constexpr double rowPadding = 60;

void listRecords(const Node& list, const Ints& numbers) {
    for (const int number : numbers) {
        const Segments text = history::re(dns::allhistory.st(number), /*ispast=*/false, number);
        if (!text.empty()) gethistoty1(text).moveTo(list);
    }
}

/// A character's chronicle is what happened to them and is not edited by hand, so a page only says which year it stands
/// for; the records themselves are read in the game.
void refreshhistory(const Node& panel, int pages) { panel["page"].text(say("page", pagenum, pages)); }

/// Lists the records of the last run, each group under a heading (`showhistory1`) that dismisses it (`showhistory2`).
void listRun(const Node& view) {
    const Node list = view["content"];
    list.clear();
    for (const auto& [key, numbers] : ehistory) {
        const Node heading = list.add("ui/editor/personbt", keyOf("log", key)).selected(true);
        onPress(heading.text(key == wholeWorld ? say("world") : rename1(key)), [view, key = key] {
            ehistory.set(key, {});
            listRun(view);
        });
        listRecords(list, numbers);
    }
    view.scrollTo(1);
}

void runhistory1(const Node& panel) {
    panel["text1"].text(dns::gettimes(dns::time(), /*withtime=*/true, /*withblank=*/true, /*isnum=*/false));
    runSlot();
    listRun(panel["rect"]);
}

} // namespace

void showtextwithbt(const Node& row, const Segments& text) {
    root::flowSegments(row, text, /*ispast=*/false, metrics, [](int id, bool) {
        guarded([id] {
            showperson(id);
            closeTopPanel();
        })();
    });
}

Node gethistoty1(const Segments& text) {
    const Node row = ui::create("ui/editor/logtext");
    showtextwithbt(row["content"], text);
    return row.set("height", row["content"].height() + rowPadding);
}

void edithistory() {
    const int slot = latestRecordSlot(shown()), pages = dns::getyearnum(slot);
    const Node panel = openPanel("edithistory", say("chronicle"));
    pagenum = pages;
    panel["text0"].text(rename1(infoid));
    const std::string year = dns::getyear(slot); // worded for a date to follow
    panel["text1"].text(year.substr(0, year.find_last_not_of(", ") + 1));
    refreshhistory(panel, pages);
    onPress(panel["btr"], [panel, pages] {
        pagenum = pagenum < pages ? pagenum + 1 : 1;
        refreshhistory(panel, pages);
    });
    onPress(panel["btl"], [panel, pages] {
        pagenum = pagenum > 1 ? pagenum - 1 : pages;
        refreshhistory(panel, pages);
    });
    onPress(panel["addhistory/Button"], "add", [line = panel["addhistory"]] {
        if (line.text().empty()) return;
        line.text("");
        tell(say("lineDropped")); // a line that vanished without a word would look accepted
    });
}

void runhistory() {
    const Node panel = openPanel("runhistory", say("clock"));
    panel["hint"].text(say("clockHint"));
    onPress(panel["runbt"], "run", [panel] {
        saveWorld();
        runhistory1(panel);
    });
    onPress(panel["savebt"], "save", [] { saveWorld(); });
}

} // namespace addp
