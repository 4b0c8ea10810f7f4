#include "chronicle/precedents.h"

#include <algorithm>
#include <bit>
#include <bitset>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "chronicle/composer.h"
#include "state/calendar.h"
#include "state/event_bands.h"
#include "state/history_list.h"
#include "state/persons.h"
#include "state/reset.h"

namespace chronicle {
namespace {

using Cells = std::span<const int>;

/// The arguments that a type's compositions read, in a condition or a piece; a cell that none of them reads cannot
/// change what the line says, so two records that differ only there tell the same act. A run of names to the record's
/// end reads every cell from its start.
struct CellsRead {
    std::bitset<lastPosition + 1> cells;
    int toTheEndFrom = 0; ///< 0 when no run reads to the end

    bool reads(std::size_t cell) const {
        return (toTheEndFrom > 0 && cell >= static_cast<std::size_t>(toTheEndFrom)) ||
               (cell <= lastPosition && cells[cell]);
    }
};

void noteCells(const Term& term, CellsRead& read) {
    if (term.op == Op::position) read.cells.set(static_cast<std::size_t>(term.number));
    if ((term.op == Op::names || term.op == Op::titledNames) && term.args[0].op == Op::constant) {
        const int from = term.args[0].number;
        read.toTheEndFrom = read.toTheEndFrom == 0 ? from : std::min(read.toTheEndFrom, from);
    }
    for (const Term& arg : term.args) noteCells(arg, read);
}

const CellsRead& cellsReadBy(int type) {
    static std::unordered_map<int, CellsRead> byType;
    const auto found = byType.find(type);
    if (found != byType.end()) return found->second;
    CellsRead read;
    for (const Row& row : rowsOf(type)) {
        for (const auto& tests : row.alternatives) {
            for (const Test& test : tests) {
                noteCells(test.left, read);
                for (const Term& right : test.right) noteCells(right, read);
            }
        }
        for (const auto& pieces : row.segments) {
            for (const Term& piece : pieces) noteCells(piece, read);
        }
    }
    return byType.emplace(type, read).first->second;
}

/// Whether two records tell the same act.
bool sameAct(Cells a, Cells b) {
    const int type = withoutParty(a[RecordCell::type]);
    if (type != withoutParty(b[RecordCell::type])) return false;
    const CellsRead& read = cellsReadBy(type);
    for (std::size_t cell = RecordCell::firstArgument; cell < std::max(a.size(), b.size()); ++cell) {
        if (read.reads(cell) && cellOf(a, cell) != cellOf(b, cell)) return false;
    }
    return true;
}

/// A number for the act of a record, the same on every machine, since a telling may be chosen by it.
std::uint64_t hashOfAct(Cells record) {
    const int type = withoutParty(record[RecordCell::type]);
    const CellsRead& read = cellsReadBy(type);
    std::uint64_t hash = 0x9E3779B97F4A7C15ULL ^ static_cast<std::uint32_t>(type);
    for (std::size_t cell = RecordCell::firstArgument; cell < record.size(); ++cell) {
        // A cell read as 0 past the record's end hashes as a 0 that is there.
        if (!read.reads(cell) || record[cell] == 0) continue;
        hash ^= static_cast<std::uint32_t>(record[cell]) ^ (static_cast<std::uint64_t>(cell) << 40);
        hash *= 0xFF51AFD7ED558CCDULL;
        hash ^= hash >> 32;
    }
    return hash;
}

/// Whether `b` is `a` with some cells exchanged in pairs, and not `a` itself.
bool exchanged(Cells a, Cells b) {
    const CellsRead& read = cellsReadBy(withoutParty(a[RecordCell::type]));
    const std::size_t end = std::max(a.size(), b.size());
    bool differs = false;
    for (std::size_t cell = RecordCell::firstArgument; cell < end; ++cell) {
        if (!read.reads(cell) || cellOf(a, cell) == cellOf(b, cell)) continue;
        differs = true;
        bool partner = false;
        for (std::size_t other = RecordCell::firstArgument; other < end && !partner; ++other) {
            partner = other != cell && read.reads(other) && cellOf(a, cell) == cellOf(b, other) &&
                      cellOf(a, other) == cellOf(b, cell);
        }
        if (!partner) return false;
    }
    return differs;
}

/// From the first record of each act to its latest, in one flat table: a life tells some 600,000 acts, and a node for
/// each would cost several times the two numbers it holds. Each slot keeps the act's hash beside them, so that records
/// are compared only where the hashes agree, and a look-up probes the slots that follow its own.
class ActTable {
public:
    explicit ActTable(const myhislist& list) : list_(list) {}

    /// The latest record of the act of `record`, or null.
    template <class Same>
    int* find(std::uint64_t hash, Same&& isAct) {
        if (slots_.empty()) return nullptr;
        for (std::size_t at = home(hash);; at = (at + 1) & mask_) {
            Slot& slot = slots_[at];
            if (slot.first < 0) return nullptr;
            if (slot.tag == tagOf(hash) && isAct(slot.first)) return &slot.latest;
        }
    }
    /// Enters the act of record `number`, which the table does not hold yet, with it as its latest.
    void add(std::uint64_t hash, int number) {
        if (4 * (used_ + 1) > 3 * slots_.size()) grow();
        place({tagOf(hash), number, number}, hash);
        ++used_;
    }
    void clear() {
        slots_ = {};
        used_ = mask_ = 0;
        shift_ = 64;
    }

private:
    struct Slot {
        std::uint32_t tag = 0;
        int first = -1; ///< -1 for an empty slot
        int latest = -1;
    };
    static std::uint32_t tagOf(std::uint64_t hash) { return static_cast<std::uint32_t>(hash); }
    std::size_t home(std::uint64_t hash) const { return (hash * 0x9E3779B97F4A7C15ULL) >> shift_; }
    void place(const Slot& entry, std::uint64_t hash) {
        std::size_t at = home(hash);
        while (slots_[at].first >= 0) at = (at + 1) & mask_;
        slots_[at] = entry;
    }
    /// Doubles the table; the hashes are asked of the records again, since a slot keeps only a part of its own.
    void grow();

    const myhislist& list_;
    std::vector<Slot> slots_;
    std::size_t used_ = 0, mask_ = 0;
    int shift_ = 64;
};

/// The acts of one life's chronicle. It takes in the records that were added since it was last asked, and starts anew
/// when the list was replaced as a whole.
class Acts {
public:
    explicit Acts(const myhislist& list) : list_(list), last_(list) {}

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
        const int* found = latestOf(record);
        if (!found) return {.seed = seed};
        // From the latest of the act back to the record itself, or to the last one before it.
        for (int at = *found; at >= 0; at = previous_[at]) {
            const int then = list_.gettime(at);
            if (then == time) return standing(at);
            if (then < time) return {ordinal_[at] + 1, daysBetween(then, time), seed};
        }
        return {.seed = seed};
    }

    /// Takes in the records added since it was last asked.
    void takeIn() { catchUp(); }

    /// Starts anew at the next question, and gives back the memory: a life's chronicle passes to the next life as a
    /// list of its own, whose acts are taken in anew when first asked for.
    void forget() {
        last_.clear();
        previous_ = {};
        ordinal_ = {};
        revision_ = 0;
    }

    int placeInSlot(Cells record, int number) {
        if (record.size() <= RecordCell::type) return 0;
        catchUp();
        const int at = numberOf(record, number);
        if (at < 0) return 0;
        const int time = record[RecordCell::time], type = withoutParty(record[RecordCell::type]);
        int place = 0;
        for (int before = at - 1; before >= 0 && list_.gettime(before) == time; --before) {
            if (withoutParty(list_.st(before)[RecordCell::type]) == type) ++place;
        }
        return place;
    }

    bool mirrorsOneBefore(Cells record, int number) {
        if (record.size() <= RecordCell::type) return false;
        catchUp();
        const int at = numberOf(record, number);
        if (at < 0) return false;
        const int time = record[RecordCell::time], type = withoutParty(record[RecordCell::type]);
        for (int before = at - 1; before >= 0 && list_.gettime(before) == time; --before) {
            const Cells other = list_.st(before);
            if (withoutParty(other[RecordCell::type]) == type && exchanged(other, record)) return true;
        }
        return false;
    }

    bool answersOneBefore(Cells record, int number, int first, int second) {
        if (record.size() <= RecordCell::type) return false;
        catchUp();
        const int at = numberOf(record, number);
        if (at < 0) return false;
        const int time = record[RecordCell::time], type = withoutParty(record[RecordCell::type]);
        const auto cell = [](Cells cells, int position) { return cellOf(cells, static_cast<std::size_t>(position)); };
        if (cell(record, first) == cell(record, second)) return false;
        for (int before = at - 1; before >= 0 && list_.gettime(before) == time; --before) {
            const Cells other = list_.st(before);
            if (withoutParty(other[RecordCell::type]) == type && cell(other, first) == cell(record, second) &&
                cell(other, second) == cell(record, first))
                return true;
        }
        return false;
    }

    std::optional<std::vector<int>> beforeOnPage(Cells record, int number, const person& reader) {
        if (record.size() <= RecordCell::type) return std::nullopt;
        catchUp();
        const int at = numberOf(record, number);
        if (at < 0) return std::nullopt;
        // A page lists its records in the order they were told.
        const Ints& page = reader.history;
        const auto told = std::ranges::lower_bound(page, at);
        if (told == page.end() || *told != at) return std::nullopt;
        const int day = dns::dayOf(list_.gettime(at));
        auto first = told;
        while (first != page.begin() && *(first - 1) < list_.Count() && dns::dayOf(list_.gettime(*(first - 1))) == day)
            --first;
        return std::vector<int>(first, told);
    }

private:
    /// The number of the record in the chronicle, or -1 where the chronicle lacks it.
    int numberOf(Cells record, int number) {
        if (number >= 0 && number < list_.Count() && isThisRecord(list_.st(number), record)) return number;
        const int* found = latestOf(record);
        if (!found) return -1;
        const int time = record[RecordCell::time];
        for (int at = *found; at >= 0; at = previous_[at]) {
            if (list_.gettime(at) == time) return at;
            if (list_.gettime(at) < time) return -1;
        }
        return -1;
    }

    /// The latest record of the act of `record`, or null.
    int* latestOf(Cells record) {
        return last_.find(hashOfAct(record), [&](int first) { return sameAct(list_.st(first), record); });
    }

    static int daysBetween(int before, int time) {
        return before < 1 || time < 1 ? neverBefore : dns::dayOf(time) - dns::dayOf(before);
    }

    static bool isThisRecord(Cells listed, Cells record) {
        return !listed.empty() && listed[RecordCell::time] == record[RecordCell::time] && sameAct(listed, record);
    }

    void catchUp() {
        if (revision_ != list_.revision.value() || std::ssize(ordinal_) > list_.Count()) {
            forget();
            revision_ = list_.revision.value();
        }
        // A chronicle taken in whole, as the past life's is, is held at its size; one that grows, by half again. Grown
        // by doubling, the past life's would hold room for as many records again through the whole next life.
        const auto count = static_cast<std::size_t>(list_.Count());
        if (count > previous_.capacity()) {
            const std::size_t room = std::max(count, previous_.capacity() + previous_.capacity() / 2);
            previous_.reserve(room);
            ordinal_.reserve(room);
        }
        for (int number = static_cast<int>(ordinal_.size()); number < list_.Count(); ++number) {
            // A record is a key of the table the first time its act comes, and stands for the act from then on.
            const Cells record = list_.st(number);
            const std::uint64_t hash = hashOfAct(record);
            int* latest = last_.find(hash, [&](int first) { return sameAct(list_.st(first), record); });
            previous_.push_back(latest ? *latest : -1);
            ordinal_.push_back(latest ? ordinal_[*latest] + 1 : 1);
            if (latest) {
                *latest = number;
            } else {
                last_.add(hash, number);
            }
        }
    }

    const myhislist& list_;
    std::uint64_t revision_ = 0;
    std::vector<int> previous_; ///< For each record, the one before it of the same act, or -1
    std::vector<int> ordinal_; ///< For each record, how many of its act there are up to it
    ActTable last_;
};

void ActTable::grow() {
    std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(std::max<std::size_t>(1024, 2 * slots_.size())));
    mask_ = slots_.size() - 1;
    shift_ = 64 - std::countr_zero(slots_.size());
    for (const Slot& slot : old) {
        if (slot.first >= 0) place(slot, hashOfAct(list_.st(slot.first)));
    }
}

Acts& actsOf(bool ispast) {
    static Acts current(dns::allhistory), past(dns::allhistory_past);
    [[maybe_unused]] static const bool forgotten = dns::forgetOnReset([] {
        current.forget();
        past.forget();
    });
    return ispast ? past : current;
}

} // namespace

void takeInActs(bool ispast) { actsOf(ispast).takeIn(); }

Precedent precedentOf(std::span<const int> record, bool ispast, int number) {
    return actsOf(ispast).of(record, number);
}

int placeInSlotOf(std::span<const int> record, bool ispast, int number) {
    return actsOf(ispast).placeInSlot(record, number);
}

bool mirrorsOneBefore(std::span<const int> record, bool ispast, int number) {
    return actsOf(ispast).mirrorsOneBefore(record, number);
}

bool answersOneBefore(std::span<const int> record, bool ispast, int number, int first, int second) {
    return actsOf(ispast).answersOneBefore(record, number, first, second);
}

std::optional<std::vector<int>> beforeOnPageOf(std::span<const int> record, bool ispast, int number, int id) {
    const person* reader = dns::personsOf(ispast).find(id);
    return reader ? actsOf(ispast).beforeOnPage(record, number, *reader) : std::nullopt;
}

} // namespace chronicle
