#include "offices/holders.h"

#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <vector>

#include "base/random.h"
#include "offices/office_table.h"
#include "state/persons.h"
#include "state/tables.h"

namespace {

using dns::Standing;

/// The holder sets. Every real code is an index; a stray one still gets a set of its own.
class HolderIndex {
public:
    const IntSet& of(int job) const {
        if (inRange(job, lowestCode, highestCode)) return sets_[job - lowestCode];
        const auto stray = strays_.find(job);
        return stray == strays_.end() ? nobody_ : stray->second;
    }
    IntSet& edit(int job) {
        IntSet& set = setOf(job);
        if (set.empty()) enlist(set);
        return set;
    }
    void clear() {
        for (IntSet* set : used_) set->clear();
        used_.clear();
    }
    /// Makes a code's set these holders, in order, as adding them one by one to an emptied set would.
    void fill(int job, const Ints& ids) { edit(job).assign(ids); }

private:
    IntSet& setOf(int job) { return inRange(job, lowestCode, highestCode) ? sets_[job - lowestCode] : strays_[job]; }
    /// Notes a set for `clear` to empty. A set emptied and filled again between two clears is noted again, so the
    /// notes are made unique once they outnumber the sets.
    void enlist(IntSet& set) {
        used_.push_back(&set);
        if (used_.size() > 2 * (sets_.size() + strays_.size())) {
            std::ranges::sort(used_);
            used_.erase(std::unique(used_.begin(), used_.end()), used_.end());
        }
    }

    static constexpr int lowestCode = Office::outcast, highestCode = Office::earlWidow;
    std::array<IntSet, highestCode - lowestCode + 1> sets_;
    std::map<int, IntSet> strays_;
    std::vector<IntSet*> used_;
    const IntSet nobody_;
};

HolderIndex holders;
std::uint64_t revision = 0;

bool isConsortsTitle(int code) { return contains(dns::wifepjob, code); }

/// A set that a person is in by a census: the player is in her office's set by the census's first entry, ahead of
/// everyone, and in the sets of her own four codes where the living list her.
struct Held {
    int code;
    bool first;
};

/// The sets that `id` is in by a census whose first entry is `head` and where the living list it as `body`.
std::vector<Held> heldBy(int id, const Standing& head, const Standing* body) {
    std::vector<Held> held;
    const auto enter = [&](const Standing& standing, bool first) {
        for (const int code : standing.codes) {
            if (std::ranges::none_of(held, [&](const Held& one) { return one.code == code; }))
                held.push_back({code, first});
        }
    };
    if (id == head.id) enter(head, /*first=*/true);
    if (body) enter(*body, /*first=*/false);
    return held;
}

/// What the sets were last built from. The census is the player's standing, then those of the living in the order of
/// the table of persons; a set holds its members in the census's order. On most ticks a few standings change out of
/// thousands, so a new census changes only the sets that somebody enters or leaves, by inserting and dropping those
/// few at their places. Between builds the sets may be edited one holder at a time; an edited set is built anew too.
class Built {
public:
    /// Builds every set anew; the consorts' titles are left for `dropFormerConsorts`.
    void buildAll(std::span<const Standing> census) {
        holders.clear();
        for (const Standing& standing : census) {
            for (std::size_t slot = 0; slot < standing.codes.size(); ++slot) {
                const int code = standing.codes[slot];
                if (slot == 0 || code != standing.codes[slot - 1]) holders.edit(code).add(standing.id);
            }
        }
        for (const int title : dns::wifepjob) titled_[title] = dns::holdersOf(title);
        census_.assign(census.begin(), census.end());
        forgetEdits();
        valid_ = true;
    }

    /// Builds anew only the sets that somebody enters or leaves between the last census and `census`, and those edited
    /// since, to what `buildAll` would make of them. False, leaving everything, where the two do not share one order.
    bool buildChanged(std::span<const Standing> census) {
        if (!valid_ || census.empty() || census_.empty() || census[0].id != census_[0].id) return false;
        if (!findMoves(census)) return false;
        std::ranges::sort(
            moves_, [](const Move& a, const Move& b) { return a.code != b.code ? a.code < b.code : a.rank < b.rank; });
        Ints codes = edited_;
        for (const Move& move : moves_) codes.push_back(move.code);
        std::ranges::sort(codes);
        codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
        for (const int code : codes) {
            if (!isConsortsTitle(code)) rebuild(census, code);
        }
        // A consort's title also depends on her marriage, which the census does not show: they are built every time.
        for (const int title : dns::wifepjob) rebuild(census, title);
        census_.assign(census.begin(), census.end());
        forgetEdits();
        return true;
    }

    /// Whether the sets stand as they were built from this census.
    bool standsFrom(std::span<const Standing> census) const {
        return valid_ && edited_.empty() && std::equal(census.begin(), census.end(), census_.begin(), census_.end());
    }

    /// Keeps a set as it was built before its first edit.
    void noteEdit(int code) {
        if (!valid_ || contains(edited_, code)) return;
        edited_.push_back(code);
        if (!isConsortsTitle(code)) asBuilt_.emplace_back(code, dns::holdersOf(code));
    }

    void forget() {
        valid_ = false;
        census_.clear();
        forgetEdits();
    }

private:
    /// Somebody who enters a set (at `rank`, a place in the new census) or leaves it.
    struct Move {
        int code, rank, id;
        bool leaves;
    };
    /// A place in the new census, valid for the generation it was taken in.
    struct Mark {
        std::uint64_t generation = 0;
        int rank = 0, leavesCode = 0;
        std::uint64_t leavesGeneration = 0;
    };

    void forgetEdits() {
        edited_.clear();
        asBuilt_.clear();
    }

    Mark* markOf(int id) {
        if (id < 0 || static_cast<std::size_t>(id) >= marks_.size() || marks_[id].generation != generation_)
            return nullptr;
        return &marks_[id];
    }

    /// The moves of one person whose entries differ between the censuses; -1 where a census does not list it.
    void movesOf(int id, std::span<const Standing> census, int before, int now) {
        const std::vector<Held> was = heldBy(id, census_[0], before >= 0 ? &census_[before] : nullptr);
        const std::vector<Held> is = heldBy(id, census[0], now >= 0 ? &census[now] : nullptr);
        const auto same = [](const std::vector<Held>& in, const Held& one) {
            return std::ranges::any_of(
                in, [&](const Held& other) { return other.code == one.code && other.first == one.first; });
        };
        for (const Held& one : was) {
            if (!same(is, one)) moves_.push_back({one.code, 0, id, /*leaves=*/true});
        }
        for (const Held& one : is) {
            if (!same(was, one)) moves_.push_back({one.code, one.first ? 0 : now, id, /*leaves=*/false});
        }
    }

    /// Finds who enters and who leaves which set; false where the censuses list someone in another order or twice.
    bool findMoves(std::span<const Standing> census) {
        ++generation_;
        moves_.clear();
        for (std::size_t index = 1; index < census.size(); ++index) {
            const int id = census[index].id;
            if (id < 0 || id >= PersonTable::idLimit) return false;
            if (static_cast<std::size_t>(id) >= marks_.size()) marks_.resize(id + 1);
            if (marks_[id].generation == generation_) return false;
            marks_[id].generation = generation_;
            marks_[id].rank = static_cast<int>(index);
        }
        const int player = census[0].id;
        const bool playerMoved = !(census[0] == census_[0]);
        int playerBefore = -1;
        bool playerDone = false;
        matched_.assign(census.size(), 0);
        int lastRank = 0;
        for (std::size_t index = 1; index < census_.size(); ++index) {
            const Standing& before = census_[index];
            const int at = static_cast<int>(index);
            if (before.id == player) playerBefore = at;
            const Mark* mark = markOf(before.id);
            if (!mark) {
                movesOf(before.id, census, at, -1);
                playerDone = playerDone || before.id == player;
                continue;
            }
            if (mark->rank <= lastRank) return false;
            lastRank = mark->rank;
            matched_[mark->rank] = 1;
            if (!(census[mark->rank] == before) || (before.id == player && playerMoved)) {
                movesOf(before.id, census, at, mark->rank);
                playerDone = playerDone || before.id == player;
            }
        }
        for (std::size_t index = 1; index < census.size(); ++index) {
            if (matched_[index]) continue;
            movesOf(census[index].id, census, -1, static_cast<int>(index));
            playerDone = playerDone || census[index].id == player;
        }
        if (playerMoved && !playerDone) {
            const Mark* mark = markOf(player);
            movesOf(player, census, playerBefore, mark ? mark->rank : -1);
        }
        return true;
    }

    /// Builds one code's set anew from what it held by the last census and the moves into and out of it.
    void rebuild(std::span<const Standing> census, int code) {
        const auto [first, last] = std::ranges::equal_range(moves_, code, {}, &Move::code);
        const std::span<const Move> moves(first, last);
        ++leaving_;
        bool anyLeave = false;
        for (const Move& move : moves) {
            if (!move.leaves) continue;
            if (static_cast<std::size_t>(move.id) >= marks_.size()) marks_.resize(move.id + 1);
            Mark& mark = marks_[move.id];
            mark.leavesCode = code;
            mark.leavesGeneration = leaving_;
            anyLeave = true;
        }
        const bool titled = isConsortsTitle(code);
        const auto edited = std::ranges::find(asBuilt_, code, &std::pair<int, Ints>::first);
        const bool wasEdited = edited != asBuilt_.end() || contains(edited_, code);
        // The rank in the new census of one who was in the set and stays: ahead of everyone by the first entry.
        const auto rankOf = [&](int id) {
            if (id == census[0].id && contains(census[0].codes, code)) return 0;
            return marks_[id].rank;
        };
        const auto leaves = [&](int id) {
            return static_cast<std::size_t>(id) < marks_.size() && marks_[id].leavesGeneration == leaving_ &&
                   marks_[id].leavesCode == code;
        };
        if (!titled && !wasEdited && !anyLeave) {
            // Only newcomers, and all of them after the last holder: they are added at the end, where they belong.
            // Such a set was built or added to since it was last emptied, so it has no freed slots.
            const IntSet& set = holders.of(code);
            const int lastRank = set.empty() ? -1 : rankOf(set.entryAt(set.size() - 1));
            if (std::ranges::all_of(moves, [&](const Move& move) { return move.rank > lastRank; })) {
                IntSet& edit = holders.edit(code);
                for (const Move& move : moves) edit.add(move.id);
                return;
            }
        }
        static Ints base;
        if (titled) {
            base = titled_[code];
        } else if (edited != asBuilt_.end()) {
            base = edited->second;
        } else {
            base = holders.of(code).items();
        }
        static Ints merged;
        merged.clear();
        auto next = moves.begin();
        const auto enterUpTo = [&](int rank) {
            for (; next != moves.end() && next->rank < rank; ++next) {
                if (!next->leaves) merged.push_back(next->id);
            }
        };
        for (const int id : base) {
            if (leaves(id)) continue;
            enterUpTo(rankOf(id));
            merged.push_back(id);
        }
        enterUpTo(INT_MAX);
        if (titled) titled_[code] = merged;
        holders.fill(code, merged);
    }

    std::uint64_t generation_ = 0, leaving_ = 0;
    std::vector<Mark> marks_;
    std::vector<char> matched_;
    std::vector<Move> moves_;
    bool valid_ = false;
    std::vector<Standing> census_;
    Ints edited_;
    std::vector<std::pair<int, Ints>> asBuilt_;
    /// The consorts' titles as the census gives them, before those no longer married to the ruler are dropped.
    std::map<int, Ints> titled_;
};

Built built;

/// Lists the player's office, whether she lives or not, and then the four codes of all the living.
void takeCensus(std::vector<Standing>& census) {
    census.clear();
    const person& player = thePlayer();
    census.push_back({player.id, player.par(), {player.job(), player.job(), player.job(), player.job()}});
    const IntSpan living = dns::liveperson;
    for (std::size_t index = 0; index < living.size(); ++index) {
        fetchAhead(living, index);
        const int id = living[index];
        if (!dns::checklive(id)) continue;
        const person& p = who(id);
        census.push_back({id, p.par(), {p.job(), p.pjob, p.mjob, p.hjob}});
    }
}

/// A consort's title counts only while she is married to the present ruler.
void dropFormerConsorts() {
    for (const int title : dns::wifepjob) {
        for (const int id : dns::holdersOf(title)) {
            if (who(id).par() != dns::kingid()) holders.edit(title).remove(id);
        }
    }
}

/// The members of some departments who wear a senior's robe, or none of rank.
Ints seniorsOf(const Ints& departments) {
    Ints seniors;
    for (const int department : departments) {
        for (const int id : dns::getdepart(department)) {
            if (dns::jobltocloth(dns::getjobl(who(id).job())) <= 5) seniors.push_back(id);
        }
    }
    return seniors;
}

} // namespace

const IntSet& dns::jobp(int job) { return holders.of(job); }

Ints dns::holdersOf(int job) { return jobp(job).items(); }

void dns::addHolder(int job, int id) {
    built.noteEdit(job);
    ++revision;
    holders.edit(job).add(id);
}

void dns::removeHolder(int job, int id) {
    built.noteEdit(job);
    ++revision;
    holders.edit(job).remove(id);
}

void dns::clearHolders() {
    built.forget();
    ++revision;
    holders.clear();
}

void dns::cjobnum() {
    static std::vector<Standing> census;
    takeCensus(census);
    holdFrom(census);
}

void dns::holdFrom(std::span<const Standing> census) {
    if (built.standsFrom(census)) return;
    ++revision;
    if (!built.buildChanged(census)) built.buildAll(census);
    dropFormerConsorts();
}

std::uint64_t dns::holdersRevision() { return revision; }

int dns::kingid() { return jobcontain(Office::ruler) ? Cast::ruler : -1; }

bool dns::jobcontain(int job) { return !jobp(job).empty(); }

int dns::jobpcount(int job) { return jobp(job).size(); }

int dns::rejobp(int job, bool isfrist) {
    int last = -1;
    for (const int id : jobp(job)) {
        if (isfrist && checklive(id)) return id;
        last = id;
    }
    return isfrist ? -1 : last;
}

int dns::firstHolder(int job) { return jobcontain(job) ? *jobp(job).begin() : -1; }

int dns::randomjobp(int job) { return jobcontain(job) ? pick(jobp(job)) : -1; }

Ints dns::getdepart(int jobt) {
    Ints members;
    const auto appendLiving = [&](int firstCode, int lastCode) {
        for (int code = firstCode; code <= lastCode; ++code) {
            for (const int id : jobp(code)) {
                if (checklive(id)) members.push_back(id);
            }
        }
    };
    if (inRange(jobt, Department::stateAffairs, Department::academy)) appendLiving(jobtmin[jobt], jobtmax[jobt]);
    if (jobt >= Office::governor) appendLiving(jobt, jobt + 99);
    if (jobt == Department::hanlin) appendLiving(Office::hanlinZitherMaster, Office::hanlinDanceMaster);
    return members;
}

int dns::getjobtboss(int jobt) {
    if (inRange(jobt, 0, Department::household)) return rejobp(jobtmin[jobt]);
    return jobt >= Office::firstGovernor ? rejobp(jobt) : -1;
}

Ints dns::getallminister() {
    Ints ministers;
    for (const int office : minister) {
        if (office < Office::firstGovernor) ministers.append(jobp(office));
    }
    return ministers;
}

Ints dns::rejobtp(int jobt, bool /*h*/, bool withgov) {
    Ints seniors = seniorsOf({jobt});
    if (withgov) seniors.append(rejobtp0());
    return seniors;
}

Ints dns::rejobtp0() { return seniorsOf({Department::stateAffairs, Department::secretariat, Department::chancellery}); }
