// The chronicle of one character: a month of the past life on the left, the same month of this life on the right. What
// still lies ahead on the left can be followed, and then returns as foreknowledge.
#include <memory>

#include "characters/names.h"
#include "chronicle/history.h"
#include "pending/foreknowledge.h"
#include "screens/dialogs.h"
#include "screens/sheet/chronicle_pages.h"
#include "screens/sheet/sheet.h"
#include "screens/text/rows.h"
#include "screens/widgets.h"
#include "state/calendar.h"
#include "state/history_list.h"
#include "state/texts.h"

namespace root {
namespace {

/// How many rows a column builds at a time; more follow when it is scrolled to its end.
constexpr int infonum = 30;

/// Gives a row the switch that follows the past life's record `number`.
void offerToFollow(const Node& row, int number) {
    const Node mark = row.add("ui/followmark");
    row.set("objectName", keyOf("bt", number)).set("height", row.height() + mark.height());
    const auto show = [row, mark](bool followed) {
        row.tint(followed ? dns::btonfocus : dns::btnormal);
        mark.selected(followed).text(dns::af[followed ? "sheet_followed" : "sheet_follow"]);
    };
    show(isFollowed(number));
    onPress(row, [show, number] { show(toggleFollow(number)); });
}

/// One life's side of the page.
struct Column {
    Node view;
    bool ispast;
    /// What the column has to show (`hislist`, `hislist_past`).
    std::vector<PageRow> rows;
    std::size_t built = 0;

    void addinfohistory(const PageRow& entry) const {
        const Segments text = history::re(entry.record, ispast, entry.number);
        if (text.empty()) return;
        const int slot = entry.record[RecordCell::time];
        const Node row = chronicleRow(withPaleDate(text, slot), ispast, RowKind::page).moveTo(view["content"]);
        if (ispast && entry.number != -1 && mayFollow(slot, entry.record[RecordCell::type])) {
            offerToFollow(row, entry.number);
        } else {
            row.tint(dns::btdisable);
        }
    }

    /// Shows the next rows (`show10history`).
    void showMore() {
        if (built == rows.size()) return;
        view.set("onset", false);
        for (const std::size_t end = std::min(built + infonum, rows.size()); built < end; ++built)
            swallow("chronicle row", [this] { addinfohistory(rows[built]); });
        seton(view);
    }
};

/// Fills a column with the month's rows and shows the first of them (`sethisbts` does it for both).
void fillColumn(const Node& view, int id, bool ispast, Month month) {
    clearobj(view["content"]);
    const auto column = std::make_shared<Column>(Column{view, ispast, pageRowsOf(id, ispast, month, hidhistory)});
    column->showMore();
    pageAtEnd(view.scrollTo(1), [column] { column->showMore(); });
}

/// Shows a month, and points the buttons at the months around it (`showinfohistorypageking`).
void showPage(const Node& page, int id, PageRange range, Month month) {
    // The year's text already ends in the blank that sets the month apart; a second would double it.
    page["pagetext"].text(dns::getyearfromnum(month.year) + dns::getmonthfromnum(month.month));
    fillColumn(page["lrect"], id, /*ispast=*/true, month);
    fillColumn(page["rrect"], id, /*ispast=*/false, month);
    onPress(page["nextbt"], [=] { showPage(page, id, range, range.after(month)); });
    onPress(page["prebt"], [=] { showPage(page, id, range, range.before(month)); });
    onPress(page["hidbt"].selected(hidhistory), dns::af[hidhistory ? "hidbt1" : "hidbt"], [=] {
        hidhistory = !hidhistory;
        showPage(page, id, range, month);
    });
}

} // namespace

void showinfohistoryking(const Sheet& sheet) {
    const Node page = this1().replace("ui/infolog", "infolog").set("bygone", sheet.ispast);
    label(page, {{"text0/Text", "infolog0"}, {"text1/Text", "infolog1"}});
    page["title"].text(dns::rename(sheet.id, sheet.ispast));
    onBack(page, page["backbt"], dns::af["backbt"], [page] { page.destroy(); });
    explains(page["helpbt"], "helphistory");
    const PageRange range = pageRangeOf(sheet.id);
    showPage(page, sheet.id, range, range.opening());
}

} // namespace root
