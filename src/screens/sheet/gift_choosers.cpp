#include "screens/sheet/gift_choosers.h"

#include "characters/names.h"
#include "flow/tick.h"
#include "player/encounter.h"
#include "player/gifts.h"
#include "screens/dialogs.h"
#include "screens/panels.h"
#include "screens/widgets.h"
#include "state/texts.h"

namespace root {
namespace {

using typography::join;

struct Chooser {
    Node page;
    /// Whether time stood still before it opened (`temponpause`).
    bool wasPaused;

    Node list() const { return page["bg/content"]; }
    void close() const {
        page.destroy();
        setOnpause(wasPaused);
    }
};

Chooser openChooser(const std::string& title) {
    const Chooser chooser{this1().replace("ui/giftlist", "chooselist1"), onpause()};
    setOnpause(true);
    chooser.page["title"].text(title);
    onBack(chooser.page, chooser.page["backbt"], dns::af["backbt"], [chooser] { chooser.close(); });
    return chooser;
}

/// Adds a row for each item that the player owns. One whose every piece is promised to a party cannot be chosen, and
/// a line under the list says so, since a grey row that a tap does nothing to would look broken.
void listItems(const Chooser& chooser, const std::function<void(int item)>& choose) {
    bool anyPromised = false;
    for (int item = 0; item < itemKinds; ++item) {
        if (itemCount(item) < 1) continue;
        const Node row = chooser.list().add("ui/giftbt", keyOf("item", item)).interactable(hasSpareItem(item));
        row.set("grade", item % gradesPerArt)["art"].text(textOf("skill", item / gradesPerArt));
        onPress(row, itemStockText(item), [choose, item] { choose(item); });
        anyPromised = anyPromised || !hasSpareItem(item);
    }
    chooser.page["hint"].text(anyPromised ? dns::af["itempromised"] : "");
}

} // namespace

void showinfoact2(int id) {
    // The Emperor is given nothing: a gift is presented to His Majesty.
    const bool toThrone = dns::isReigning(id);
    const auto words = [toThrone](const std::string& key) { return dns::af[toThrone ? key + "_r" : key]; };
    const Chooser chooser = openChooser(join(words("sheet_gift_for"), dns::addressedName(id)));
    listItems(chooser, [chooser, id, words](int item) {
        const auto give = [chooser, id, item] {
            if (itemCount(item) < 1) return;
            chooser.close();
            if (const Node button = this1().find("info/bg/content/actbt2")) button.interactable(false);
            giveItem(id, item);
        };
        // A gift raises loyalty only below its height: one that would add nothing is said to before it is given.
        const std::string question = join(words("askgift0"), textOf("item", item), words("askgift1"),
                                          dns::addressedName(id), dns::af["askgift2"]);
        showask(regardOf(who(id)) >= 100 ? question + "\n" + dns::af["askgiftfull"] : question, give);
    });
    if (chooser.list().children().empty()) chooser.page["noitem"].text(dns::af["noitem"]);
}

void showPartyGifts(int prehisnum) {
    const Chooser chooser = openChooser(dns::af["sheet_party_gift"]);
    if (!mayChoosePartyGift(prehisnum)) return;
    const auto bring = [chooser, prehisnum](int choice) {
        choosegift(prehisnum, choice);
        chooser.close();
    };
    const auto offer = [&](int choice, std::string_view key) {
        onPress(chooser.list().add("ui/giftbt", keyOf("item", choice)), dns::af[key],
                [bring, choice] { bring(choice); });
    };
    offer(PartyGift::music, "gift-1");
    offer(PartyGift::dance, "gift-2");
    offer(PartyGift::nothing, "gift-3_1");
    listItems(chooser, [bring](int item) { bring(item + 1); });
}

} // namespace root
