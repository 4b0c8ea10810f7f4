#include "player/gifts.h"

#include "characters/names.h"
#include "pending/choices.h"
#include "player/encounter.h"
#include "state/calendar.h"
#include "state/plans.h"
#include "state/screens.h"
#include "state/texts.h"

namespace {

/// The loyalty that each grade is worth, before the receiver and the occasion are weighed.
constexpr std::array gradeWorth = {30, 15, 3};

/// How someone looks on a gift.
struct Reception {
    bool refuses; ///< Hates the player, and not for love.
    bool covetous; ///< Cares for possessions at all.
    bool toTaste; ///< The item belongs to a hobby.
};

/// How much the receiver makes of a gift, whatever it is.
double weightFor(const person& receiver) {
    const double standing = static_cast<double>(std::max(thePlayer().eff, 1)) / std::max(receiver.eff, 1);
    const double weight = std::clamp(standing, 0.1, 10.0) * (static_cast<float>(receiver.desire) * 0.2F);
    return regardOf(receiver) <= -30 ? weight / 2 : weight;
}

/// Tells and records how a gift from the sheet is taken. False when it is sent back.
bool deliver(person& receiver, Reception reception, bool birthday) {
    const auto answer = [&](int event, std::string_view before, std::string_view after) {
        screens().showtip(
            typography::join(before.empty() ? "" : textOf(before), dns::addressedName(receiver.id), textOf(after)));
        record(event, titled(Cast::player), titled(receiver));
        return event != Event::giftSentBack;
    };
    const bool fond = lovesPlayer(receiver) || regardOf(receiver) >= 70;
    if (!reception.covetous && birthday) return answer(Event::birthdayGiftAccepted, "", "gifte70");
    if (!reception.covetous && reception.toTaste) return answer(Event::giftAccepted, "", "gifte80");
    if (reception.refuses) return answer(Event::giftSentBack, "", "gifte40");
    if (birthday && reception.toTaste)
        return answer(Event::birthdayGiftDelights, "gifte00", fond ? "gifte02" : "gifte01");
    if (birthday) return answer(Event::birthdayGiftAccepted, "gifte10", fond ? "gifte90" : "gifte11");
    if (reception.toTaste) return answer(Event::giftDelights, "gifte20", "gifte21");
    return answer(Event::giftAccepted, "", reception.covetous ? "gifte30" : "gifte80");
}

void stirJealousy(person& beloved, int item) {
    for (const int id : thePlayer().relove.keys()) {
        if (!dns::checklive(id) || !lovesPlayer(who(id)) || id == beloved.id || !inCapital(who(id)) || !chance(0.1F)) {
            continue;
        }
        record(Event::enviesGiftToBeloved, titled(id), item, titled(beloved));
        addlo(who(id), beloved.id, -5, mild);
    }
}

int partyOf(int prehisnum) { return dns::prehis[prehisnum][PendingCell::firstArgument]; }

} // namespace

// Every count of an item is kept under "item" and its number, wherever it is read, taken or given back: under a stem
// read from the dictionary, a count could split in two the moment a text changed.
int itemCount(int item) { return dns::ints[keyOf("item", item)]; }

int itemsReserved(int item) {
    int reserved = 0;
    for (const auto& party : dns::preparties) reserved += dns::ints[keyOf("partygift", party.first)] == item + 1;
    return reserved;
}

bool hasSpareItem(int item) { return itemCount(item) > itemsReserved(item); }

bool mayGiveTo(int id) { return dns::checklive(id) && id != Cast::player && !who(id).has(Flag::giftGiven); }

void giveItem(int id, int item) {
    if (inRange(item, 0, itemKinds - 1) && itemCount(item) >= 1) root::sendgift0(id, item, /*notonparty=*/true);
}

bool mayChoosePartyGift(int prehisnum) {
    return dns::prehis.contains(prehisnum) && dns::preparties.contains(partyOf(prehisnum));
}

bool root::sendgift0(int id, int gift, bool notonparty) {
    person& receiver = who(id);
    const std::string stock = keyOf("item", gift);
    dns::ints.add(stock, -1);
    const int art = gift / gradesPerArt;
    const Reception reception{.refuses = regardOf(receiver) < -29 && !lovesPlayer(receiver),
                              .covetous = receiver.desire != 0,
                              .toTaste = art == receiver.hobby0() || art == receiver.hobby1};
    if (art == receiver.hobby0()) receiver.addflag(Flag::firstHobbyKnown);
    if (art == receiver.hobby1) receiver.addflag(Flag::secondHobbyKnown);
    const bool birthday = dns::eday == receiver.birthd && dns::emon == receiver.birthm;
    const bool occasion = birthday || !notonparty;
    const double weight = weightFor(receiver) * (reception.toTaste ? 2 : 1) * (occasion ? 2 : 1);

    const bool delightsHost = !notonparty && !reception.refuses && reception.covetous && reception.toTaste;
    if (!notonparty) {
        const int taken = delightsHost ? Event::partyGiftDelights : Event::partyGiftAccepted;
        record(reception.refuses ? Event::partyGiftScorned : taken, titled(receiver), titled(Cast::player), gift);
    } else if (!deliver(receiver, reception, birthday)) {
        dns::ints.add(stock, +1);
        return false;
    }
    if (receiver.desire >= 1) {
        const int gain = static_cast<int>(at(gradeWorth, gift % gradesPerArt) * weight);
        addRegard(receiver, gain, {.check47 = true, .checkeff = false});
        receiver.addflag(Flag::giftGiven);
        if (isBeloved(receiver)) stirJealousy(receiver, gift);
    }
    return delightsHost;
}

void root::choosegift(int prehisnum, int choice) {
    if (!mayChoosePartyGift(prehisnum)) return;
    dns::ints.set(keyOf("partygift", partyOf(prehisnum)), choice);
    setprehis(prehisnum, Pending::accepted);
}
