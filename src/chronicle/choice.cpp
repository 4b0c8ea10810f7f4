#include "chronicle/choice.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "chronicle/composer.h"
#include "chronicle/precedents.h"
#include "state/calendar.h"
#include "state/event_bands.h"
#include "state/history_list.h"
#include "state/persons.h"
#include "state/reset.h"
#include "state/vocabulary/cast.h"

namespace chronicle {
namespace {

/// How long the same persons' same act keeps a telling from coming back to it.
constexpr int sameActDays = 30;

/// The most tellings that a term, or one inside it, offers.
int tellingsIn(const Term& term) {
    int most = 1;
    if ((term.op == Op::turn || term.op == Op::inSlot) && term.args[0].op == Op::constant) most = term.args[0].number;
    for (const Term& arg : term.args) most = std::max(most, tellingsIn(arg));
    return most;
}

/// What a telling reads, the texts that "again" adds aside: two records that read the same are one frame filled in
/// with other names.
std::uint64_t frameOf(const Row& row, const std::vector<std::string>& keys) {
    std::uint64_t hash = 0x9E3779B97F4A7C15ULL ^ static_cast<std::uint64_t>(&row - allRows().data());
    for (const std::string& key : keys) {
        if (key.starts_with("again")) continue;
        for (const char c : key) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
        hash = (hash ^ 0xFF) * 0x100000001B3ULL;
    }
    return hash;
}

/// One telling the composer may take: by how many it moves on, and its frame.
struct Telling {
    int offset = 0;
    std::uint64_t frame = 0;
    unsigned act = 0; ///< The number that the record's act gives each of its records (see `Precedent::seed`)
};

/// How a frame was told lately on the record's pages: by the same persons' same act within a month, or by another
/// record of the type within ten days.
struct Told {
    bool bySameAct = false;
    bool byAnother = false;
};

/// The telling that the record takes: its own where its own fits its persons and was not told lately; else the first
/// from its own on that fits and was not told lately at all; else the first that fits, its own before any other.
/// Where every telling was told, moving off its own would only trade one repeat for another.
template <class ToldOf>
Telling tellingFor(const Composer& composer, int type, ToldOf&& toldOf) {
    const auto rows = rowsOf(type);
    std::optional<Telling> fitting, own;
    for (int offset = 0; offset < tellingsOf(type); ++offset) {
        const Composer moved = composer.movedOn(offset);
        const auto row = std::ranges::find_if(rows, [&](const Row& each) { return moved.applies(each); });
        if (row == rows.end()) continue;
        const std::vector<std::string> keys = moved.keysNamed(*row);
        const Telling telling{offset, frameOf(*row, keys)};
        if (!own) own = telling;
        if (!moved.fitsMarks(*row, keys)) continue;
        const Told told = toldOf(telling.frame);
        if (!told.bySameAct && !told.byAnother) return telling;
        if (!fitting) fitting = telling;
    }
    return fitting ? *fitting : own ? *own : Telling{};
}

/// The tellings chosen for the records of one life's chronicle, each worked out once, in the order of the chronicle:
/// a record's choice depends only on records before it.
class Choices {
public:
    Choices(const myhislist& list, bool ispast) : list_(list), past_(ispast) {}

    int offsetOf(int number) {
        catchUp();
        const int type = withoutParty(list_.st(number)[RecordCell::type]);
        const std::vector<int>& ofType = byType_[type];
        const auto index = static_cast<std::size_t>(std::ranges::lower_bound(ofType, number) - ofType.begin());
        // The records of the type are chosen in their order, so that each finds those before it chosen.
        std::size_t& done = chosenUpTo_[type];
        for (; done <= index && done < ofType.size(); ++done) choose(ofType, done);
        return chosen_[static_cast<std::size_t>(number)].offset;
    }

    void forget() {
        byType_.clear();
        chosenUpTo_.clear();
        chosen_.clear();
        revision_ = 0;
    }

private:
    void catchUp() {
        if (revision_ != list_.revision.value() || std::ssize(chosen_) > list_.Count()) {
            forget();
            revision_ = list_.revision.value();
        }
        for (int number = static_cast<int>(chosen_.size()); number < list_.Count(); ++number) {
            byType_[withoutParty(list_.st(number)[RecordCell::type])].push_back(number);
            chosen_.push_back({});
        }
    }

    /// The pages that list the record: its persons' and the player's, where they were told of it.
    std::vector<const person*> pagesOf(std::span<const int> record, int number) const {
        std::vector<const person*> pages;
        const PersonTable& life = dns::personsOf(past_);
        const auto add = [&](int id) {
            const person* p = id >= 1 ? life.find(id) : nullptr;
            if (p && std::ranges::find(pages, p) == pages.end() && std::ranges::binary_search(p->history, number))
                pages.push_back(p);
        };
        add(Cast::player);
        for (std::size_t cell = RecordCell::firstArgument; cell < record.size(); ++cell) add(record[cell]);
        return pages;
    }

    void choose(const std::vector<int>& ofType, std::size_t index) {
        const int number = ofType[index];
        const std::span<const int> record = list_.st(number);
        const int type = withoutParty(record[RecordCell::type]);
        const int day = dns::dayOf(list_.gettime(number));
        const std::vector<const person*> pages = pagesOf(record, number);
        const unsigned act = precedentOf(record, past_, number).seed;
        // The frames that the records of the type told within ten days on a page that lists this one, and that the
        // same persons' same act told within a month: moved off its own turn, a line must not fall back on the one
        // that the act's last time took.
        std::unordered_map<std::uint64_t, Told> told;
        for (std::size_t before = index; before-- > 0;) {
            const int earlier = ofType[before];
            const int days = day - dns::dayOf(list_.gettime(earlier));
            if (days > sameActDays) break;
            const bool sameAct = chosen_[static_cast<std::size_t>(earlier)].act == act;
            if (days > lateDays && !sameAct) continue;
            const bool shared = std::ranges::any_of(
                pages, [&](const person* page) { return std::ranges::binary_search(page->history, earlier); });
            if (!shared) continue;
            Told& frame = told[chosen_[static_cast<std::size_t>(earlier)].frame];
            (sameAct ? frame.bySameAct : frame.byAnother) = true;
        }
        const Composer composer(record, past_, number);
        Telling& chosen = chosen_[static_cast<std::size_t>(number)];
        chosen = tellingFor(composer, type, [&](std::uint64_t frame) {
            const auto found = told.find(frame);
            return found != told.end() ? found->second : Told{};
        });
        chosen.act = act;
    }

    const myhislist& list_;
    bool past_;
    std::uint64_t revision_ = 0;
    std::unordered_map<int, std::vector<int>> byType_; ///< The numbers of each type's records, in order
    std::unordered_map<int, std::size_t> chosenUpTo_; ///< How many of each type's records are chosen
    std::vector<Telling> chosen_; ///< For each record, its telling, once chosen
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
    return byType.emplace(type, most).first->second;
}

int chosenOffset(const Composer& composer, std::span<const int> record, bool ispast, int number) {
    if (record.size() <= RecordCell::type) return 0;
    const int type = withoutParty(record[RecordCell::type]);
    if (tellingsOf(type) <= 1) return 0;
    const myhislist& list = ispast ? dns::allhistory_past : dns::allhistory;
    // A record of the chronicle is chosen there, in view of what came before it; a copy only by its marks.
    if (number >= 0 && number < list.Count() && std::ranges::equal(list.st(number), record))
        return choicesOf(ispast).offsetOf(number);
    return tellingFor(composer, type, [](std::uint64_t) { return Told{}; }).offset;
}

} // namespace chronicle
