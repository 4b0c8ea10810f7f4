#include "state/feed_fold.h"

#include "characters/kin.h"
#include "state/event_bands.h"
#include "state/events/party_notices.h"
#include "state/history_list.h"
#include "state/persons.h"
#include "state/reset.h"
#include "state/vocabulary/cast.h"

namespace dns {
namespace {

/// The imperial house's own titles among a giver's: the Empress Dowager, a Dowager Consort, the Emperor.
constexpr int firstImperialTitle = 5001, lastImperialTitle = 5003;
/// The largest sum a guest brings to a ceremony.
constexpr int largestGift = 400;

bool isCeremonyGift(int type) { return type == Event::birthdayMoneyForPlayer || type == Event::weddingMoneyForPlayer; }

bool isPlayersKin(int id) {
    const person* player = persons.find(Cast::player);
    const person* giver = persons.find(id);
    return player && giver && id != Cast::player && closeKinRelation(*player, *giver) >= 0;
}

} // namespace

bool FeedFold::notableGift(IntSpan record, int type) {
    using RecordCell::firstArgument;
    const int title = cellOf(record, firstArgument), giver = cellOf(record, firstArgument + 1);
    if (title >= firstImperialTitle && title <= lastImperialTitle) return true;
    if (isPlayersKin(giver)) return true;
    int amount = 0;
    if (type == Event::birthdayMoneyForPlayer) {
        // (titled giver, titled player, amount, manner): a manner of 2 or 3 is a gift from the family.
        amount = cellOf(record, firstArgument + 4);
        if (cellOf(record, firstArgument + 5) >= 2) return true;
    } else {
        // (titled giver, amount, manner): manners 0, 1, 4 and 5 are the gifts of those who had hoped to marry her.
        amount = cellOf(record, firstArgument + 2);
        const int manner = cellOf(record, firstArgument + 3);
        if (manner != 2 && manner != 3) return true;
    }
    return amount >= largestGift && largest_[type]++ < largestGiftsTold;
}

bool FeedFold::takes(IntSpan record) {
    const int slot = cellOf(record, RecordCell::time);
    if (slot != slot_) {
        slot_ = slot;
        shown_.clear();
        offered_.clear();
        largest_.clear();
    }
    const int type = withoutParty(cellOf(record, RecordCell::type));
    int& shown = shown_[type];
    if (shown >= mostOfOneKind) return false;
    if (isCeremonyGift(type) && offered_[type]++ > 0 && !notableGift(record, type)) return false;
    ++shown;
    return true;
}

FeedFold& feedFold() {
    static WorldCache<FeedFold> fold;
    return fold.value;
}

} // namespace dns
