#include "screens/pending_rows.h"

#include "chronicle/history.h"
#include "pending/panel.h"
#include "pending/store.h"
#include "screens/sheet/gift_choosers.h"
#include "screens/shell/feed.h"
#include "screens/text/rows.h"
#include "screens/widgets.h"
#include "state/plans.h"
#include "state/texts.h"

namespace root {
namespace {

constexpr RowButton buttons[] = {RowButton::accept, RowButton::decline, RowButton::first, RowButton::second};

Node column() { return screen()["main/rrect/content"]; }
Node view() { return screen()["main/rrect"]; }
Node rowOf(int key) { return column().find(keyOf("prehis", key)); }
Node buttonOf(const Node& row, RowButton button) { return row[keyOf("bt", static_cast<int>(button))]; }

/// A row of one text without names.
Node getprehistoty0(const std::string& text, const std::string& name) {
    const Node row = column().replace("ui/allevent2", name);
    return row.set("textHeight", row["text1"].markup(text).preferredHeight() + 30);
}

/// A row whose names can be clicked.
Node getprehistoty1(const Segments& text, const std::string& name) {
    const Node row = column().replace("ui/allevent3", name);
    showtextwithbt(row["content"], text, /*ispast=*/false, /*clear=*/false);
    return row.set("textHeight", row["content"].height());
}

void press(int key, RowButton button) {
    if (opensGiftChooser(key, button)) return showPartyGifts(key);
    pressRowButton(key, button);
}

} // namespace

void addPendingRow(int key) {
    const Ints plan = dns::prehis[key];
    const Segments text = withPaleDate(history::re(plannedRecord(plan), /*ispast=*/key > 0), plan[PendingCell::due]);
    const std::string name = keyOf("prehis", key);
    const bool plain = text.size() == 1 && !text[0].isName();
    const Node row = plain ? getprehistoty0(text[0].text, name) : getprehistoty1(text, name);
    forshowprehis.push_back(row.hide());
    for (const RowButton button : buttons) onPress(buttonOf(row, button), [key, button] { press(key, button); });
    refreshprehis(key);
}

void removePendingRow(int key) {
    const Node row = rowOf(key);
    if (!row) return;
    // A row not yet revealed takes no place: it goes at once.
    if (!view().flag("held") || !row.shown()) return row.destroy();
    // The pointer rests on the list: the rows below would move up under it, and the next press would take another
    // entry than the one read. A blank keeps the place, out of the way of paths, until the pointer leaves.
    row.set("gone", true).set("objectName", std::string());
    view().on("released", [] {
        for (const Node& blank : column().children())
            if (blank.flag("gone")) blank.destroy();
    });
}

void refreshprehis(int key) {
    const Node row = rowOf(key);
    if (!row || !dns::prehis.contains(key)) return;
    const RowFace face = rowFace(key);
    row.tint(face.status.empty() ? dns::btnormal : dns::btdisable);
    row["bt2"].show(!face.status.empty())["Text"].text(face.status);
    for (const RowButton button : buttons) buttonOf(row, button).hide();
    for (const RowFace::Choice& choice : face.choices) {
        const bool namesGift = choice.button == RowButton::accept && !face.gift.empty();
        const Node button = buttonOf(row, choice.button).show().text(namesGift ? face.gift : choice.label);
        if (choice.marked) button.selected(*choice.marked);
    }
}

void refreshallprehis() {
    for (const int key : dns::prehis.keys())
        if (hasPendingRow(key)) refreshprehis(key);
}

} // namespace root
