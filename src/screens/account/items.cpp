#include "screens/account/items.h"

#include "characters/names.h"
#include "families/recognition.h"
#include "persistence/server/client.h"
#include "screens/account/account.h"
#include "screens/account/shop.h"
#include "screens/dialogs.h"
#include "screens/panels.h"
#include "screens/shell/clock.h"
#include "state/cipher.h"
#include "state/persons.h"
#include "state/texts.h"

namespace root {
namespace {

using typography::join;

constexpr int mostItemsLeft = server::mostItems - 1;

void refreshSheetOf(int id) {
    if (infoid == id) showinfo(id, /*ispast=*/false);
}

void awaken(int id) {
    const std::string tip = join(dns::af["aTt00"], dns::rename(id), dns::af["aTt01"]);
    dns::checktt0(id);
    refreshSheetOf(id);
    showtip(tip);
}

void cure(int id) {
    const bool lostMemory = who(id).has(Tag::amnesiac);
    const std::string tip = join(dns::af["aTt10"], dns::rename(id), dns::af[lostMemory ? "aTt11" : "aTt12"]);
    lostMemory ? dns::checktt1(id) : dns::checktt2(id);
    dns::checktt3(id);
    refreshSheetOf(id);
    showtip(tip);
}

/// The item takes effect only if the server counts as we do and knows the check code (`re500`). The count falls only
/// then: a reply that is no true one costs no item.
void used(int id, const std::string& text) {
    if (!dns::persons.contains(id)) return;
    const server::Numbers reply = server::readNumbers(text);
    if (!reply.contains("b") || !reply.contains("k")) return;
    const int item = reply.at("t");
    const int count = at(drugs, item) - 1;
    if (!inRange(count, 0, mostItemsLeft) || count != reply.at("b") || reply.at("k") != server::itemUseCheckCode(_uuid))
        return;
    at(drugs, item) = count;
    item == Ware::elixir ? cure(id) : awaken(id);
    savegame();
}

/// Has the server use up the item (`re50`).
void use(int item, int id) {
    getpost(
        Endpoint::useItem, [id](const std::string& reply) { used(id, reply); }, std::to_string(item));
}

} // namespace

void al1() {
    // Another sheet may be open by the time the server answers.
    const int item = itemnum, id = infoid;
    if (item != Ware::incense && item != Ware::elixir) return;
    if (drugs[item] > 0) return use(item, id);
    getpost(Endpoint::status, [item, id](const std::string& reply) {
        re110(server::readStatus(reply));
        if (drugs[item] > 0) return use(item, id);
        showask(join(dns::af["ask50"], textOf("NHE", item), dns::af["ask51"]), al3);
    });
}

} // namespace root
