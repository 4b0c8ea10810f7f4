// The items tab: what the player owns, as it was when the tab was opened.
#include "player/gifts.h"
#include "screens/panels.h"
#include "screens/shell/main_screen.h"
#include "state/texts.h"

namespace root {

std::string itemStockText(int item) {
    const int reserved = itemsReserved(item);
    // "Zither × 3 (1 promised to a party)": three owned, one of them kept for a party. The words say why a row whose
    // every piece is promised cannot be given away; a bare "(-1)" left the player tapping a grey row to no effect.
    const std::string promised =
        reserved > 0 ? typography::join(dns::af["itempromised0"], std::to_string(reserved), dns::af["itempromised1"])
                     : "";
    return typography::join(typography::capitalised(textOf("item", item)), typography::literal("×"),
                            std::to_string(itemCount(item)), promised);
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
