// What of a crowded moment reaches the feed. A ceremony brings a hundred guests with their gifts in one afternoon, and
// each guest's line stays on the pages of those concerned; the feed, which the player reads as the day's news, tells
// the run by its first line and its notable gifts: the family's, the imperial house's, a rejected suitor's, and the
// largest few. No kind of event fills more than twenty lines of the feed in one part of a day.
#pragma once

#include <map>

#include "base/ints.h"

namespace dns {

class FeedFold {
public:
    /// The most lines that one kind of event gives the feed in one slot.
    static constexpr int mostOfOneKind = 20;
    /// The most gifts of a ceremony's largest sum that the feed names in one slot.
    static constexpr int largestGiftsTold = 3;

    /// Whether a record that the player may read is shown in the feed, given the records of its slot shown or passed
    /// over before it. Records come in the order they are made.
    bool takes(IntSpan record);

private:
    bool notableGift(IntSpan record, int type);

    int slot_ = -1;
    std::map<int, int> shown_; ///< By type: lines shown in this slot
    std::map<int, int> offered_; ///< By type: records of a ceremony offered in this slot, shown or not
    std::map<int, int> largest_; ///< By type: gifts of the largest sum shown in this slot
};

/// The feed's fold of the running life: the recorder asks it before it hands a record to the screens.
FeedFold& feedFold();

} // namespace dns
