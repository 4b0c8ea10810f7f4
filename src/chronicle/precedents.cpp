#include "chronicle/precedents.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "state/calendar.h"
#include "state/event_bands.h"
#include "state/history_list.h"

namespace chronicle {
namespace {

using Cells = std::span<const int>;

/// Whether two records tell the same act.
bool sameAct(Cells a, Cells b) {
    return a.size() == b.size() && withoutParty(a[RecordCell::type]) == withoutParty(b[RecordCell::type]) &&
           std::equal(a.begin() + RecordCell::firstArgument, a.end(), b.begin() + RecordCell::firstArgument);
}

/// A number for the act of a record, the same on every machine, since a telling may be chosen by it.
std::uint64_t hashOfAct(Cells record) {
    std::uint64_t hash = 0x9E3779B97F4A7C15ULL ^ static_cast<std::uint32_t>(withoutParty(record[RecordCell::type]));
    for (std::size_t cell = RecordCell::firstArgument; cell < record.size(); ++cell) {
        hash ^= static_cast<std::uint32_t>(record[cell]);
        hash *= 0xFF51AFD7ED558CCDULL;
        hash ^= hash >> 32;
    }
    return hash;
}

/// The calendar day of a slot; the world before the game has none.
int dayOf(int slot) { return (slot - 1) / slotsPerDay; }

/// The acts of one life's chronicle. It takes in the records that were added since it was last asked, and starts anew
/// when the list was replaced as a whole.
class Acts {
public:
    explicit Acts(const myhislist& list) : list_(list), last_(0, Hash{&list}, Equal{&list}) {}

    Precedent of(Cells record, int number) {
        if (record.size() <= RecordCell::type) return {};
        catchUp();
        const int time = record[RecordCell::time];
        const unsigned seed = static_cast<unsigned>(hashOfAct(record) >> 33);
        const auto standing = [&](int at) {
            const int before = previous_[at];
            return Precedent{ordinal_[at], daysBetween(before < 0 ? 0 : list_.gettime(before), time), seed};
        };
        if (number >= 0 && number < list_.Count() && isThisRecord(list_.st(number), record)) return standing(number);
        const auto found = last_.find(record);
        if (found == last_.end()) return {.seed = seed};
        // From the latest of the act back to the record itself, or to the last one before it.
        for (int at = found->second; at >= 0; at = previous_[at]) {
            const int then = list_.gettime(at);
            if (then == time) return standing(at);
            if (then < time) return {ordinal_[at] + 1, daysBetween(then, time), seed};
        }
        return {.seed = seed};
    }

private:
    /// Looks an act up by any record of it, so that the table holds record numbers rather than copies.
    struct Hash {
        using is_transparent = void;
        const myhislist* list;
        std::size_t operator()(int number) const { return hashOfAct(list->st(number)); }
        std::size_t operator()(Cells record) const { return hashOfAct(record); }
    };
    struct Equal {
        using is_transparent = void;
        const myhislist* list;
        bool operator()(int a, int b) const { return sameAct(list->st(a), list->st(b)); }
        bool operator()(Cells a, int b) const { return sameAct(a, list->st(b)); }
        bool operator()(int a, Cells b) const { return sameAct(list->st(a), b); }
    };

    static int daysBetween(int before, int time) {
        return before < 1 || time < 1 ? neverBefore : dayOf(time) - dayOf(before);
    }

    static bool isThisRecord(Cells listed, Cells record) {
        return !listed.empty() && listed[RecordCell::time] == record[RecordCell::time] && sameAct(listed, record);
    }

    void catchUp() {
        if (revision_ != list_.revision.value() || std::ssize(ordinal_) > list_.Count()) {
            last_.clear();
            previous_.clear();
            ordinal_.clear();
            revision_ = list_.revision.value();
        }
        for (int number = static_cast<int>(ordinal_.size()); number < list_.Count(); ++number) {
            // A record is a key of the table the first time its act comes, and stands for the act from then on.
            const auto [entry, first] = last_.try_emplace(number, number);
            previous_.push_back(first ? -1 : entry->second);
            ordinal_.push_back(first ? 1 : ordinal_[entry->second] + 1);
            entry->second = number;
        }
    }

    const myhislist& list_;
    std::uint64_t revision_ = 0;
    std::vector<int> previous_; ///< For each record, the one before it of the same act, or -1
    std::vector<int> ordinal_; ///< For each record, how many of its act there are up to it
    std::unordered_map<int, int, Hash, Equal> last_; ///< From the first record of each act to its latest
};

} // namespace

Precedent precedentOf(std::span<const int> record, bool ispast, int number) {
    static Acts current(dns::allhistory), past(dns::allhistory_past);
    return (ispast ? past : current).of(record, number);
}

} // namespace chronicle
