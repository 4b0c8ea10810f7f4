// Who an event concerns, who can hide it from the player, and which of its arguments mean what.
//
// An event travels in three layouts, and each question takes the one its callers hold:
//   event list       [type, a2, a3, ...]                         argument ak at index k - 1
//   history record   [slot, place, parent, type, a2, ...]        argument ak at index k + 2
//   pending record   [state, slot, place, parent, type, a2, ...] argument ak at index k + 3
// No answer carries a count in front, and none of these functions throws.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <vector>

/// The persons an event concerns, in order (`replist`), each list its own. Only the rare long list (a war report)
/// allocates, and no list is too long to keep whole.
class Participants {
public:
    /// Appends `id` unless it is nobody (below 1) or already listed: the rule by which a row builds its list
    /// (`getreplist`).
    void add(int id) {
        if (id >= 1 && !contains(id)) append(id);
    }
    /// Appends `id` as it is.
    void append(int id) {
        if (count_ < few_.size()) {
            few_[count_] = id;
        } else {
            if (many_.empty()) many_.assign(few_.begin(), few_.end());
            many_.push_back(id);
        }
        ++count_;
    }

    /// Whether `id` is listed (`repContains`).
    bool contains(int id) const { return std::find(begin(), end(), id) != end(); }
    bool empty() const { return count_ == 0; }
    int size() const { return static_cast<int>(count_); }
    /// The first person listed; -1 when there is none.
    int front() const { return empty() ? -1 : *begin(); }
    const int* begin() const { return many_.empty() ? few_.data() : many_.data(); }
    const int* end() const { return begin() + count_; }

private:
    std::array<int, 14> few_{};
    std::vector<int> many_;
    std::size_t count_ = 0;
};

/// The questions that `reacthistory::recheck` answers about a plan.
namespace PlanKey {
constexpr int match = 0; ///< Arguments that the event and the plan must share
constexpr int guests = 1; ///< Persons of the plan who must be at the running party
constexpr int copied = 2; ///< Arguments that the event takes over from the plan
constexpr int typedMatch = 3; ///< As `match`, for a typed search
constexpr int typedCopied = 4; ///< As `copied`, for a typed fulfilment
constexpr int partyLocator = 9; ///< An argument that both must share, then the person who locates the party
} // namespace PlanKey

namespace reacthistory {

/// The audience of a history record, whose chronicles receive it; with `forflag10`, the persons it keeps busy, of
/// whom the first gives the record its place. An id in the list need not name a person.
Participants rep(std::span<const int> record, bool forflag10);

/// Whose shrewdness may hide a history record from the player: a person's id, -1 for nobody, or -n when the player
/// needs level n in that skill to see it.
int re(std::span<const int> record);
/// The plain name of `re`, for new code: who may keep a record from the player's eyes.
inline int whoMayHide(std::span<const int> record) { return re(record); }

/// What to add to a pending record's type because an awakened person takes part: 0, 5000 or 6000; -1 for a record
/// that has no type.
int checktag22(std::span<const int> pending);

/// The argument numbers k of an event type (any band) for which ak is a title code and a(k+1) the person who bears
/// it. In an event list the title code stands at index k - 1.
std::span<const int> rejobs(int type);

/// The indexes into an event list that answer the question `party` (a `PlanKey`) for its type. Index i of the event
/// list is index i + 4 of the pending record.
std::span<const int> recheck(std::span<const int> eventList, int party);

} // namespace reacthistory
