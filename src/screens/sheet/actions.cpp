// What the player can do about a character. While a sheet is open its buttons can only go away or turn grey and back.
#include "characters/names.h"
#include "daily/health.h"
#include "offices/holders.h"
#include "player/encounter.h"
#include "player/parting.h"
#include "player/visits.h"
#include "screens/account/items.h"
#include "screens/dialogs.h"
#include "screens/panels.h"
#include "screens/sheet/gift_choosers.h"
#include "screens/sheet/sheet.h"
#include "screens/widgets.h"
#include "state/texts.h"

namespace root {
namespace {

// Fills a character's sheet with its action buttons and keeps them in step with the character's
// state. showActions attaches the handlers and captions, then hands over to refreshactbt, which
// hides or greys whatever does not apply at that moment. The refresh takes no sheet: it finds the
// open page by name and the character through the shared infoid, so it can be repeated without
// binding anything again.
constexpr std::string_view letterButton = "actbt0", visitButton = "actbt1", giftButton = "actbt2",
                           awakenButton = "actbt3", cureButton = "actbt4", partingButton = "actbt5";

// The age bound is strict: a character of 4 is refused.
bool canBeAwakened(const person& p) {
    return dns::persons_past.contains(p.id) && !p.has(Tag::awakened) && p.id != dns::kingid() && inCapital(p) &&
           p.age() > 4;
}

void askToUseItem(int id, int item, std::string_view question) {
    // The answer handler al1 is passed without arguments, so the item has to be left in itemnum
    // before the question opens.
    itemnum = item;
    showask(typography::join(textOf(question, 0), dns::addressedName(id), textOf(question, 1),
                             std::to_string(at(drugs, item))),
            al1);
}

void dismiss(int id) {
    dismissFavourite(id);
    // Asked for after the dismissal because bindParting picks caption and handler only once, by
    // the office held at that time.
    showinfo(id, /*ispast=*/false);
    showtip(typography::join(dns::rename(id), dns::af["act5t2"]));
}

void bindParting(const Sheet& sheet) {
    const Node button = sheet.content[partingButton];
    // Returning here keeps marriageActUsed from greying the dismissal.
    if (sheet.subject().job() == Office::favourite) {
        onPress(button, dns::af["actbt5_2"], [sheet] { dismiss(sheet.id); });
        return;
    }
    button.interactable(!sheet.subject().has(Flag::marriageActUsed));
    onPress(button, dns::af[thePlayer().waitm >= 1 ? "actbt5_1" : "actbt5"], [sheet, button] {
        // narrowActions never sets this button's interactable state, so a later refresh does not
        // undo the greying.
        button.interactable(false);
        showinfoact5(sheet.id);
    });
}

void narrowActions(const Node& content, person& p) {
    const auto keepIf = [&content](std::string_view button, bool applies) {
        // Hides but never shows: if regard drops from 70 to 69 the letter button goes, and a
        // refresh at 70 does not bring it back.
        if (!applies) content[button].hide();
    };
    keepIf(letterButton, regardOf(p) >= 70);
    keepIf(visitButton, inCapital(p));
    keepIf(awakenButton, canBeAwakened(p));
    keepIf(cureButton, issick(p));
    keepIf(partingButton, p.par() == Cast::player || p.job() == Office::favourite);
    content[letterButton].interactable(!p.has(Flag::letterSent));
    content[visitButton].interactable(!p.has(Flag::visitBooked) && dns::ints["actnum"] == 0);
    content[giftButton].interactable(!p.has(Flag::giftGiven));
}

} // namespace

void showActions(const Sheet& sheet) {
    if (sheet.ispast) return;
    const Node& content = sheet.content;
    explains(content["helpbt1"], "helpact");
    onPress(content[letterButton], dns::af["actbt0"], [sheet] { showinfoact0(sheet); });
    onPress(content[visitButton], dns::af["actbt1"], [sheet] { showinfoact1(sheet.id); });
    onPress(content[giftButton], dns::af["actbt2"], [sheet] { showinfoact2(sheet.id); });
    onPress(content[awakenButton], dns::af["actbt30"], [sheet] { askToUseItem(sheet.id, 0, "ask0"); });
    onPress(content[cureButton], dns::af["actbt4"], [sheet] { askToUseItem(sheet.id, 1, "ask2"); });
    bindParting(sheet);
    // Has to precede the refresh, which can only turn this off.
    sheet.page.set("approachable", true);
    refreshactbt();
}

void refreshactbt() {
    const Node page = this1().find("info");
    person* p = dns::persons.find(infoid);
    // The open sheet's own life decides, so that asking in vain for a sheet of the other life leaves it following on.
    if (!page || page.flag("past") || !p) return;
    // The tests run left to right, so buttons are narrowed only for a living character other than
    // the player. A failure while narrowing also counts as not approachable.
    const bool approachable = dns::checklive(infoid) && !p->isPlayer() &&
                              swallow("sheet actions", [&] { narrowActions(page["bg/content"], *p); });
    if (!approachable) page.set("approachable", false);
}

void showact2tip(IntSpan effectList) {
    const Node page = this1().find("info");
    if (!page || !page.shown()) return;
    if (const std::string tip = visitOutcomeTip(effectList); !tip.empty()) showtip(tip);
}

} // namespace root
