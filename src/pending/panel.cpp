/*
 * Decides what a pending entry's row shows and what a press on it does. `rowFace` turns the
 * entry's type and state into either a status or a set of buttons; `pressRowButton` stores an
 * answer through `root::setprehis`, or buys at once where the entry is a sale. Both sort entries
 * by the same type lists, so a type added to one of them changes the look and the effect together.
 */
#include "pending/panel.h"

#include "base/random.h"
#include "characters/loyalty.h"
#include "characters/names.h"
#include "characters/titles.h"
#include "offices/petitions.h"
#include "pending/choices.h"
#include "pending/store.h"
#include "player/gifts.h"
#include "player/scenes.h"
#include "state/plans.h"
#include "state/purse.h"
#include "state/recorder.h"
#include "state/screens.h"
#include "state/tables.h"
#include "state/texts.h"

namespace {

/// The cells of an offer for sale, and of an invitation to a party.
constexpr int goodsCell = 5, priceCell = 6, partyKeyCell = 5, partyKindCell = 6;

int typeOf(const Ints& plan) { return withoutParty(plan[PendingCell::type]); }

bool isInvitation(const Ints& plan) { return contains(dns::prehistype2, typeOf(plan)); }

// The invitation test comes first because the same cell holds something else in other types, such
// as the price in a sale.
bool asksForGift(const Ints& plan) { return isInvitation(plan) && contains(dns::partywithgift, plan[partyKindCell]); }

/// The key of the text that says why there is nothing to answer, or null.
const char* statusKey(const Ints& plan) {
    // The marks are tested from the highest down, since a state that reaches `noChoice` passes the
    // lower thresholds too. Jail stands between them: it hides a cancellation but not the lack of
    // a choice.
    const int state = plan[PendingCell::state];
    if (contains(dns::prehistype4, typeOf(plan))) return "mainrcbt12";
    if (state >= Pending::noChoice) return "mainrcbt6";
    if (thePlayer().jailtime() > plan[PendingCell::due]) return "mainrcbt11";
    if (state >= Pending::blocked) return "mainrcbt6";
    return state >= Pending::cancelled ? "mainrcbt5" : nullptr;
}

const char* acceptKey(const Ints& plan) {
    // This must precede the plain invitation test, which would also match an invitation that asks
    // for a gift.
    if (isInvitation(plan) && asksForGift(plan)) return "mainrcbt3";
    // A funeral is attended to pay one's respects, not to dine.
    if (isInvitation(plan)) return plan[partyKindCell] == PartyKind::funeral ? "mainrcbt14" : "mainrcbt7";
    if (typeOf(plan) == Event::dateInvitation) return "mainrcbt8";
    return typeOf(plan) >= Band::withPlayer ? "mainrcbt2" : "mainrcbt0";
}

const std::string& chosenGift(const Ints& invitation) {
    // The stored number is an item's number plus one, so 5 means item 4. Zero means that nothing
    // is chosen, and a negative number is itself the key of a gift text.
    const int gift = dns::ints[keyOf("partygift", invitation[partyKeyCell])];
    return gift >= 1 ? textOf("item", gift - 1) : textOf("gift", gift == 0 ? PartyGift::nothing : gift);
}

/// What a purchase cost, told beside it: the purse at the top shows millions, where a few thousand taels go unseen.
std::string costText(int price) {
    return typography::join(textOf("buycost0"), typography::grouped(price), textOf("buycost1"));
}

// Takes the same parameters as `buyItem`, so that `buy` can choose between the two; here the goods
// cell holds the seller.
void buyEstate(int key, int seller, int price) {
    dns::ints.add(Holding::estates, 1);
    root::addMoney(-price);
    who(seller).addflag(Flag::metPlayer);
    addlo(who(seller), Cast::player, +3);
    record(Event::buysEstateFrom, titled(seller), price);
    root::removeprehis(key, /*withdic=*/true);
    screens().showtip(textOf("buym1") + "\n" + costText(price));
}

/// A grander lady who dislikes the player and gets in ahead of her, or -1.
int rivalBuyer() {
    const person& player = thePlayer();
    for (const auto& [id, loyalty] : player.reloyalty) {
        if (loyalty >= 0 || !dns::checklive(id, {.check10 = true})) continue;
        const person& lady = who(id);
        // The draw comes last, so only a lady who meets all the other conditions gets one. Each
        // has her own: with three of them the purchase fails about 27 times in 100.
        if (lady.pos == Place::capital && lady.sex() == Sex::female && lady.eff > player.eff && chance(0.1F)) return id;
    }
    return -1;
}

void buyItem(int key, int item, int price) {
    const std::string& name = textOf("item", item);
    if (const int rival = rivalBuyer(); rival != -1) {
        screens().showtip(typography::join(textOf("buyitem2"), name, textOf("buyitem3"), rejobints(who(rival)),
                                           dns::rename(rival), textOf("buyitem4")));
    } else {
        dns::ints.add(keyOf("item", item), 1);
        root::addMoney(-price);
        screens().showtip(typography::join(textOf("buyitem0"), name, textOf("buyitem5")) + "\n" + costText(price));
        dns::checkapplyhid(0, -1);
        dns::ints.add(treasureShopCustom, 1);
    }
    // The offer goes in both cases: an item lost to a rival costs nothing, but cannot be tried for
    // again.
    root::removeprehis(key, /*withdic=*/true);
}

void buy(int key, const Ints& offer) {
    // A purse that holds exactly the price is enough. With less, the offer stays and can be
    // pressed again later.
    if (root::money() < offer[priceCell]) return screens().showtip(textOf("buyitem1"));
    (typeOf(offer) == Event::estateOffer ? buyEstate : buyItem)(key, offer[goodsCell], offer[priceCell]);
}

} // namespace

RowFace rowFace(int key) {
    const Ints& plan = dns::prehis[key];
    RowFace face;
    if (const char* status = statusKey(plan)) {
        face.status = textOf(status);
        return face;
    }
    const int state = plan[PendingCell::state];
    const auto add = [&face](RowButton button, const char* label, bool marked, bool known = true) {
        face.choices.push_back({button, textOf(label), known ? std::optional(marked) : std::nullopt});
    };
    const char* const declineKey = isInvitation(plan) ? "mainrcbt4" : "mainrcbt1";
    if (asksForGift(plan)) {
        // Any state but open counts as accepted here. A new entry is stored as open, so an
        // unanswered invitation shows declining as its present answer.
        add(RowButton::accept, acceptKey(plan), state != Pending::open);
        add(RowButton::decline, declineKey, state == Pending::open);
        if (state != Pending::open) face.gift = chosenGift(plan);
    } else if (contains(dns::prehistype3, typeOf(plan))) {
        // A court case has three answers in three states: accepted is the first, open the second
        // and refused the third. In any other state no button claims to be marked or unmarked.
        const bool known = inRange(state, Pending::refused, Pending::accepted);
        add(RowButton::first, "mainrcbt9", state == Pending::accepted, known);
        add(RowButton::second, "mainrcbt13", state == Pending::open, known);
        add(RowButton::decline, declineKey, state == Pending::refused, known);
    } else if (contains(dns::prehistype5, typeOf(plan))) {
        // Nothing is marked, because a press buys at once and leaves no answer in the state.
        add(RowButton::accept, "mainrcbt10", /*marked=*/false);
    } else {
        const bool known = oneOf(state, {Pending::open, Pending::accepted});
        add(RowButton::accept, acceptKey(plan), state == Pending::accepted, known);
        add(RowButton::decline, declineKey, state == Pending::open, known);
    }
    return face;
}

bool opensGiftChooser(int key, RowButton button) {
    return button == RowButton::accept && dns::prehis.contains(key) && asksForGift(dns::prehis[key]);
}

void pressRowButton(int key, RowButton button) {
    // A press on an entry that has left the store does nothing.
    if (!dns::prehis.contains(key)) return;
    const PendingRecord entry = dns::prehis.at(key);
    const Ints& plan = *entry;
    if (contains(dns::prehistype5, typeOf(plan))) return buy(key, plan);
    switch (button) {
    case RowButton::accept:
    case RowButton::first: return root::setprehis(key, Pending::accepted);
    case RowButton::second: return root::setprehis(key, Pending::open);
    case RowButton::decline:
        // Declining forgets the gift, so accepting again starts with none. Only an invitation has
        // a party key in this cell.
        if (isInvitation(plan)) dns::ints.set(keyOf("partygift", plan[partyKeyCell]), 0);
        // Open already means the second answer in a court case, so its third needs a state of its
        // own.
        return root::setprehis(key, contains(dns::prehistype3, typeOf(plan)) ? Pending::refused : Pending::open);
    }
}
