// The items tab: what the player owns, as it was when the tab was opened.
#include "player/gifts.h"
#include "screens/panels.h"
#include "screens/shell/main_screen.h"
#include "state/texts.h"

namespace root {

std::string itemStockText(int item) {
    const int reserved = itemsReserved(item);
    // "Zither × 3(-1)": three owned, one of them promised to a party. The count is set off by the sign of times, which
    // English writes × where a capital X would read as a letter, and the promised pieces follow it directly, in either
    // language, so the words are not joined as a sentence's are.
    std::string text = typography::capitalised(textOf("item", item)) + " " + typography::literal("X") + " " +
                       std::to_string(itemCount(item));
    if (reserved > 0) text += "(-" + std::to_string(reserved) + ")";
    return text;
}

void showitem() {
    constexpr int tokensOfPower = 3;
    clearcrect();
    const Node list = screen().add("ui/people", "item")["content"];
    for (int token = 0; token < tokensOfPower; ++token) {
        const std::string key = keyOf("pitem", token);
        if (dns::ints[key] > 0)
            list.add("ui/itembg", key).set("token", true).text(typography::capitalised(dns::af[key]));
    }
    for (int item = 0; item < itemKinds; ++item) {
        if (itemCount(item) < 1) continue;
        const Node row = list.add("ui/itembg", keyOf("item", item)).text(itemStockText(item));
        row.set("grade", item % gradesPerArt)["art"].text(textOf("skill", item / gradesPerArt));
    }
    if (list.children().empty()) list.add("ui/noitem")["Text"].text(dns::af["noitem"]);
}

} // namespace root
