// A character's chronicle is read a month at a time, the same month of both lives side by side. This chooses the
// months and the rows of each; it needs no window.
#pragma once

#include <compare>
#include <vector>

#include "base/ints.h"

/// A month of a life, and so a page (`infologyear`, `infologmonth`).
struct Month {
    int year = 1, month = 1;
    auto operator<=>(const Month&) const = default;
};

/// The pages of a chronicle. Turning past either end comes round to the other.
struct PageRange {
    Month earliest, latest;

    /// The page that is shown first: the latest, but none that lies ahead in this life.
    Month opening() const;
    /// The page after `page`.
    Month after(Month page) const;
    /// The page before `page`.
    Month before(Month page) const;
};

/// A row of a page: a record, or one that stands in for what cannot be shown.
struct PageRow {
    Ints record;
    /// In the chronicle of its life (`hislist_past_id`); -1 for a row that only says that there is nothing.
    int number = -1;
    bool operator==(const PageRow&) const = default;
};

/// From the first record about character `id` in either life to the last.
PageRange pageRangeOf(int id);
/// What one life's chronicle holds about `id` in a month. `hideEveryday` leaves out the everyday events, but for those
/// of another character in which the player has a part.
std::vector<PageRow> pageRowsOf(int id, bool ispast, Month page, bool hideEveryday);
