/*
 * Spends the server's currency, either on money or on wares. Requests go out through `getpost`,
 * and a handler takes the counts from the answer, then compares a check code made from `_uuid`
 * before it grants money or the contents of the gift pack. The shop is built only after a fresh
 * status reply; pressing a row asks for a yes, and that yes sends the purchase. Between question
 * and purchase the chosen ware is held in the text field "temp".
 */
#include "screens/account/shop.h"

#include "flow/tick.h"
#include "persistence/server/client.h"
#include "player/gifts.h"
#include "screens/account/account.h"
#include "screens/account/items.h"
#include "screens/dialogs.h"
#include "screens/shell/clock.h"
#include "screens/shell/top_bar.h"
#include "screens/widgets.h"
#include "state/cipher.h"
#include "state/purse.h"
#include "state/texts.h"

namespace root {
namespace {

using typography::join;

bool carriesCheckCode(const server::Numbers& reply, std::string_view name) {
    return reply.get(name, -1) == server::replyCheckCode(_uuid);
}

/// Takes the answer to an exchange (`re10`).
void exchanged(const std::string& text) {
    // "c1" is the koi left; "c0" the check code, no count.
    const server::Numbers reply = server::readCounts(text, std::array{server::Count{"c1", server::mostKoi}});
    const bool complete = reply.contains("c0") && reply.contains("c1");
    // An incomplete reply changes nothing and ends in the error tip. In a complete one the koi
    // count is taken over before the code is compared; the money alone depends on the code.
    if (complete) setFish(reply.at("c1"));
    if (!complete || !carriesCheckCode(reply, "c0")) return showtip(dns::af["helpuseitemverror"]);
    addMoney(server::exchangedMoney);
    savegame();
}

/// Takes the answer to a purchase (`re60`).
void bought(const std::string& text) {
    const server::Numbers reply = server::readStatus(text);
    // Any ware's purchase updates the counts here; only the gift pack goes on to hand out items
    // below.
    re110(reply);
    if (reply.get("c") != Ware::giftPack || !carriesCheckCode(reply, "t")) return;
    for (int item = 0; item < itemKinds; ++item) dns::additem(item);
    savegame();
}

/// Buys the ware that the player chose (`re6`).
void buyChosenWare() {
    const std::string ware = dns::tf["temp"];
    // The price is compared with the koi last heard of, so a purchase that costs exactly what is
    // left still goes out.
    if (fish() < at(dns::shop, parseInt(ware))) return showtip(dns::af["nore6"]);
    getpost(Endpoint::buy, bought, ware);
}

void askToBuy(int ware) {
    dns::tf.set("temp", std::to_string(ware));
    showask(join(dns::af["THJ0"], ware == Ware::giftPack ? "" : textOf("NHE", ware), dns::af["THJ1"]), buyChosenWare);
}

/// Builds the shop, with its rows and their actions (`refreshshop`).
void showshop0() {
    setOnpause(true);
    const Node shop = this1().replace("ui/shop", "shop");
    label(shop, {{"line/title", "shop"}});
    onBack(shop, shop["enterbt"], dns::af["closebt"], [shop] { shop.destroy(); });
    for (int ware = 0; ware < std::ssize(dns::shop); ++ware) {
        const Node row = onPress(shop[keyOf("rect/content/bt", ware)], [ware] { askToBuy(ware); });
        row["text1"].text(join(std::to_string(dns::shop[ware]), dns::af["shopbt0"]));
    }
    // Has to come last: it finds the shop by its name, so the layer must already hold it.
    refreshdrug();
}

} // namespace

void re1() { getpost(Endpoint::exchange, exchanged); }

void al3() {
    if (!server::required()) return;
    if (!checknet()) {
        showtip(dns::af["helpneterror"]);
        return showerr0("no network");
    }
    getpost(Endpoint::status, [](const std::string& reply) {
        // The counts come first, because the shop's rows are filled from them.
        re110(server::readStatus(reply));
        showshop0();
    });
}

void refreshdrug() {
    const Node shop = this1().find("shop");
    if (!shop) return;
    shop["line/text0"].text(join(dns::af["ccc00"], std::to_string(fish()), dns::af["mei"]));
    for (int ware = 0; ware < std::ssize(dns::shop); ++ware) {
        // `drugs` has entries 0 and 1 only, so the gift pack must take its fixed note and never
        // index it.
        const std::string note =
            ware == Ware::giftPack ? dns::af["NHE2t"] : join(dns::af["shopbt1"], std::to_string(drugs[ware]));
        shop[keyOf("rect/content/bt", ware, "/text0")].text(
            join(textOf("NHE", ware), dns::af["BTG0"], note, dns::af["BTG1"]));
    }
}

} // namespace root
