// The chronicle in words. A record is only numbers; its text is put together when a screen shows it, from the
// composition of its type (data/chronicle/) and the texts of the current language.
#pragma once

#include <span>

#include "state/segments.h"

namespace history {

/// The text of a history record [slot, place, parent, type, arguments...], which belongs to the past life when
/// `ispast`. Empty when the record has no text: its type has none, or something it names is missing. `number` is its
/// number in the chronicle of its life when the caller knows it, which tells it apart from an equal record of the same
/// slot; a copy without it is taken for the latest such record.
Segments re(std::span<const int> record, bool ispast = false, int number = -1);
/// The plain name of `re`, for new code: a record put into the words of the current language.
inline Segments composeLine(std::span<const int> record, bool ispast = false, int number = -1) {
    return re(record, ispast, number);
}

} // namespace history
