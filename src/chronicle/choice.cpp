#include "chronicle/choice.h"

#include <algorithm>
#include <climits>
#include <compare>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "base/failure.h"
#include "chronicle/composer.h"
#include "chronicle/precedents.h"
#include "state/calendar.h"
#include "state/event_bands.h"
#include "state/history_list.h"
#include "state/persons.h"
#include "state/reset.h"
#include "state/texts.h"
#include "state/vocabulary/cast.h"

namespace chronicle {
namespace {

/// The most tellings that a term, or one inside it, offers.
int tellingsIn(const Term& term) {
    int most = 1;
    if ((term.op == Op::turn || term.op == Op::inSlot) && term.args[0].op == Op::constant) most = term.args[0].number;
    for (const Term& arg : term.args) most = std::max(most, tellingsIn(arg));
    return most;
}

/// What a telling reads, "again" aside: the texts that its key pieces name, where a key that differs by whether the
/// act came lately ("hurried off once more to see" beside "hurried off to see") counts as one. Two lines that read
/// the same are one frame filled in with other names, whichever type or act they tell.
std::uint64_t frameOf(const Composer& composer, const Row& row) {
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    const auto add = [&](std::string_view text) {
        for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
    };
    for (const std::vector<Term>& pieces : row.segments) {
        for (const Term& piece : pieces) {
            if (piece.op != Op::key) continue;
            if (!piece.args.empty() && piece.args[0].op == Op::literal && piece.args[0].text.starts_with("again"))
                continue;
            for (const Term& part : piece.args) {
                if (part.op == Op::literal) {
                    add(part.text);
                } else if (part.op == Op::lately) {
                    add("~");
                } else {
                    add(std::to_string(composer.number(part)));
                }
            }
            hash = (hash ^ 0xFF) * 0x100000001B3ULL;
        }
    }
    return hash;
}

/// How long a telling of the same persons keeps it from coming back to them when another is to hand.
constexpr int sameSentenceDays = 30;

/// One telling that the record may take: by how many it moves on, its frame, whom its line names, and on whose
/// pages it is looked back on (those named, and the player where her page lists it).
struct Telling {
    int offset = 0;
    std::uint64_t frame = 0;
    std::uint64_t named = 0; ///< The persons whom the line names, as a set
    std::vector<int> pages;
};

/// A set of persons as one number.
std::uint64_t setOf(std::vector<int> ids) {
    std::ranges::sort(ids);
    std::uint64_t hash = 0x84222325CBF29CE4ULL;
    for (const int id : ids) hash = (hash ^ static_cast<std::uint32_t>(id)) * 0x100000001B3ULL;
    return hash;
}

/// Whether the texts have every one of the keys. A row whose condition reads the record's place in its slot
/// (`inSlot(6)!=0`) and whose keys take turns by it has no telling for the place that the condition leaves out.
bool allWritten(const std::vector<std::string>& keys) {
    return std::ranges::all_of(keys, [](const std::string& key) { return dns::af.find(key) != nullptr; });
}

/// The persons whom a row names for the record.
std::vector<int> namedBy(const Composer& composer, const Row& row) {
    std::vector<int> named;
    for (const std::vector<Term>& pieces : row.segments) {
        for (const Term& piece : pieces) {
            if (piece.op != Op::name) continue;
            const int id = composer.number(piece.args[0]);
            if (id >= 1 && std::ranges::find(named, id) == named.end()) named.push_back(id);
        }
    }
    return named;
}

/// How a reader would meet a telling again, worst first: the same sentence of the same persons within ten days; the
/// same frame on one of its pages within ten days; the same sentence of the same persons within a month; and the day
/// the frame was last told there. The composer takes the telling that comes least of these.
struct Repeat {
    bool sameSentenceLately = false;
    bool sameFrameLately = false;
    bool sameSentence = false;
    int lastDay = INT_MIN;
    auto operator<=>(const Repeat&) const = default;
};

/// The tellings chosen for the records of one life's chronicle, each worked out once, in the chronicle's order: a
/// record's choice depends only on the records before it. What it looks back on is kept by person, the frames told
/// of each in the last month, so that a choice reads a few dozen entries however long the life.
class Choices {
public:
    Choices(const myhislist& list, bool ispast) : list_(list), past_(ispast) {}

    int offsetOf(int number) {
        if (revision_ != list_.revision.value() || std::ssize(chosen_) > list_.Count()) {
            forget();
            revision_ = list_.revision.value();
        }
        while (std::ssize(chosen_) <= number) {
            const int next = static_cast<int>(chosen_.size());
            std::int8_t offset = 0;
            swallow("choice of a telling", next, [&] { offset = static_cast<std::int8_t>(choose(next)); });
            chosen_.push_back(offset);
        }
        return chosen_[static_cast<std::size_t>(number)];
    }

    void forget() {
        chosen_.clear();
        recent_.clear();
        revision_ = 0;
    }

private:
    struct Told {
        int day;
        std::uint64_t frame;
        std::uint64_t named;
    };

    /// How the telling was told lately on its pages, as of `day`.
    Repeat repeatOf(const Telling& telling, int day) const {
        Repeat repeat;
        for (const int id : telling.pages) {
            const auto found = recent_.find(id);
            if (found == recent_.end()) continue;
            for (const Told& told : found->second) {
                if (told.frame != telling.frame || day - told.day > sameSentenceDays) continue;
                const bool lately = day - told.day <= lateDays;
                const bool same = told.named == telling.named;
                repeat.sameSentenceLately = repeat.sameSentenceLately || (same && lately);
                repeat.sameFrameLately = repeat.sameFrameLately || lately;
                repeat.sameSentence = repeat.sameSentence || same;
                repeat.lastDay = std::max(repeat.lastDay, told.day);
            }
        }
        return repeat;
    }

    void note(const Telling& telling, int day) {
        for (const int id : telling.pages) {
            std::vector<Told>& told = recent_[id];
            std::erase_if(told, [&](const Told& each) { return day - each.day > sameSentenceDays; });
            told.push_back({day, telling.frame, telling.named});
        }
    }

    /// Whether the player's page, which holds her feed, lists the record.
    bool onPlayersPage(int number) const {
        const person* player = dns::personsOf(past_).find(Cast::player);
        return player && std::ranges::binary_search(player->history, number);
    }

    int choose(int number) {
        const std::span<const int> record = list_.st(number);
        if (record.size() <= RecordCell::type) return 0;
        const int type = withoutParty(record[RecordCell::type]);
        const int tellings = tellingsOf(type);
        if (tellings <= 1) return 0;
        const int day = dns::dayOf(list_.gettime(number));
        const bool players = onPlayersPage(number);
        const Composer own(record, past_, number);
        const auto rows = rowsOf(type);
        // Of the tellings that fit, from its own turn on, the first that its pages were not told in the last month,
        // else the one that a reader would least meet again; where none fits, its own.
        std::optional<Telling> chosen, ownTelling;
        Repeat least;
        for (int offset = 0; offset < tellings; ++offset) {
            const Composer moved = own.movedOn(offset);
            const auto row = std::ranges::find_if(rows, [&](const Row& each) { return moved.applies(each); });
            // A record that its own turn leaves without words keeps none: whether a line has words is the rules'.
            if (row == rows.end() && offset == 0) return 0;
            if (row == rows.end()) continue;
            const std::vector<std::string> keys = moved.keysNamed(*row);
            if (offset > 0 && !allWritten(keys)) continue;
            Telling telling{offset, frameOf(moved, *row), 0, namedBy(moved, *row)};
            telling.named = setOf(telling.pages);
            if (players && std::ranges::find(telling.pages, Cast::player) == telling.pages.end())
                telling.pages.push_back(Cast::player);
            if (offset == 0) ownTelling = telling;
            if (!moved.fitsMarks(*row, keys)) continue;
            const Repeat repeat = repeatOf(telling, day);
            if (chosen && !(repeat < least)) continue;
            least = repeat;
            chosen = std::move(telling);
            if (least == Repeat{}) break;
        }
        if (!chosen) chosen = ownTelling;
        if (!chosen) return 0;
        note(*chosen, day);
        return chosen->offset;
    }

    const myhislist& list_;
    bool past_;
    std::uint64_t revision_ = 0;
    std::vector<std::int8_t> chosen_; ///< For each record in order, by how many tellings it moved on
    std::unordered_map<int, std::vector<Told>> recent_; ///< By person, the frames told of them in the last month
};

Choices& choicesOf(bool ispast) {
    static Choices current(dns::allhistory, false), past(dns::allhistory_past, true);
    [[maybe_unused]] static const bool forgotten = dns::forgetOnReset([] {
        current.forget();
        past.forget();
    });
    return ispast ? past : current;
}

} // namespace

int tellingsOf(int type) {
    static std::unordered_map<int, int> byType;
    if (const auto found = byType.find(type); found != byType.end()) return found->second;
    int most = 1;
    for (const Row& row : rowsOf(type)) {
        for (const auto& tests : row.alternatives) {
            for (const Test& test : tests) {
                most = std::max(most, tellingsIn(test.left));
                for (const Term& right : test.right) most = std::max(most, tellingsIn(right));
            }
        }
        for (const auto& pieces : row.segments) {
            for (const Term& piece : pieces) most = std::max(most, tellingsIn(piece));
        }
    }
    return byType.emplace(type, std::min(most, 127)).first->second;
}

int chosenOffset(const Composer& composer, std::span<const int> record, bool ispast, int number) {
    if (record.size() <= RecordCell::type) return 0;
    const int type = withoutParty(record[RecordCell::type]);
    if (tellingsOf(type) <= 1) return 0;
    const myhislist& list = ispast ? dns::allhistory_past : dns::allhistory;
    // The feed composes the record as it is made, from a copy: the latest record of the chronicle.
    if (number < 0 && list.Count() > 0 && std::ranges::equal(list.st(list.Count() - 1), record))
        number = list.Count() - 1;
    if (number >= 0 && number < list.Count() && std::ranges::equal(list.st(number), record))
        return choicesOf(ispast).offsetOf(number);
    // A record that the chronicle lacks is held to the marks alone: its own turn where that fits.
    const auto rows = rowsOf(type);
    for (int offset = 0; offset < tellingsOf(type); ++offset) {
        const Composer moved = composer.movedOn(offset);
        const auto row = std::ranges::find_if(rows, [&](const Row& each) { return moved.applies(each); });
        if (row == rows.end() && offset == 0) return 0;
        if (row == rows.end()) continue;
        const std::vector<std::string> keys = moved.keysNamed(*row);
        if ((offset == 0 || allWritten(keys)) && moved.fitsMarks(*row, keys)) return offset;
    }
    return 0;
}

} // namespace chronicle
