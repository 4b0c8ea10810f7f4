#include "state/persons.h"

#include <bit>
#include <optional>
#include <type_traits>

#include "characters/influence.h"
#include "characters/loyalty.h"
#include "characters/names.h"
#include "characters/status.h"
#include "offices/holders.h"
#include "state/vocabulary/offices.h"
#include "state/vocabulary/places.h"

person& PersonTable::set(int id, std::unique_ptr<person> p) {
    if (id < 0 || id >= idLimit || !p) fail("cannot register person", id);
    if (id >= std::ssize(byId_)) byId_.resize(id + 1);
    if (byId_[id]) {
        replaced_.push_back(std::move(byId_[id]));
        records_ = newLayout();
    } else {
        ids_.push_back(id);
    }
    byId_[id] = std::move(p);
    takeFreedom(id);
    return *byId_[id];
}

person& PersonTable::create(int id) {
    person& p = set(id, std::make_unique<person>());
    p.id = p.face[0] = id;
    return p;
}

void PersonTable::remove(int id) {
    if (!ids_.remove(id)) return;
    replaced_.push_back(std::move(byId_[id]));
    takeFreedom(id);
    layout_ = records_ = newLayout();
}

PersonTable& PersonTable::operator=(PersonTable&& other) noexcept {
    byId_ = std::exchange(other.byId_, {});
    ids_ = std::exchange(other.ids_, {});
    replaced_ = std::exchange(other.replaced_, {});
    free_ = std::exchange(other.free_, {});
    layout_ = records_ = newLayout();
    other.layout_ = other.records_ = newLayout();
    return *this;
}

namespace {
bool mayTalk(const person& p) { return !p.leave() && p.live && !p.has(Flag::busy) && p.age() >= 6; }
} // namespace

void PersonTable::noteFreedom(const person& p) {
    const auto id = static_cast<std::size_t>(p.id);
    if (id >= byId_.size() || byId_[id].get() != &p) return;
    if (id >= free_.size()) free_.resize(byId_.size());
    free_[id] = id >= 1 && mayTalk(p);
}

void PersonTable::takeFreedom(int id) {
    if (id >= std::ssize(free_)) free_.resize(byId_.size());
    const person* p = find(id);
    free_[id] = id >= 1 && p && mayTalk(*p);
}

std::uint64_t PersonTable::newLayout() {
    static std::uint64_t last = 0;
    return ++last;
}

namespace dns {
namespace {

constexpr int mightyCount = 11;

/// What the indexes read of a person, laid out without gaps, so that two readings compare as eight words.
/// A field is added in four places: among the members, with `unused` shrunk or a word added so that no gap is left
/// (the assertion after the struct fails on a gap); in `of`, which reads it; in `stands`, which compares it with the
/// person in place; and, when the holder sets are built from it, in `sameStanding`.
struct Seen {
    std::uintptr_t record; ///< The person's address: a record replaced under its id is another person.
    std::uint64_t feelings; ///< The revision of the feelings toward the person, which its support is summed from.
    std::uint64_t weight; ///< `_jobeff1`, bit by bit
    int worth, eff, pos, job, pjob, mjob, hjob, partner;
    std::uint32_t prestige; ///< bit by bit
    bool live, leave;
    std::uint16_t unused;

    static Seen of(const person& p) {
        return {reinterpret_cast<std::uintptr_t>(&p),
                p.reloyalty.revision(),
                std::bit_cast<std::uint64_t>(p._jobeff1),
                p._jobeff,
                p.eff,
                p.pos,
                p.job(),
                p.pjob,
                p.mjob,
                p.hjob,
                p.par(),
                std::bit_cast<std::uint32_t>(p.pre()),
                p.live,
                p.leave(),
                0};
    }
    bool operator==(const Seen& other) const {
        using Words = std::array<std::uint64_t, sizeof(Seen) / 8>;
        const Words mine = std::bit_cast<Words>(*this), others = std::bit_cast<Words>(other);
        std::uint64_t differ = 0;
        for (std::size_t word = 0; word < mine.size(); ++word) differ |= mine[word] ^ others[word];
        return differ == 0;
    }
    /// Whether `p` reads as this, in one test: the walk over everyone makes it for each of the living on every tick.
    bool stands(const person& p) const {
        const auto bits = [](auto value) { return static_cast<std::uint32_t>(value); };
        std::uint64_t differ = record ^ reinterpret_cast<std::uintptr_t>(&p);
        differ |= feelings ^ p.reloyalty.revision();
        differ |= weight ^ std::bit_cast<std::uint64_t>(p._jobeff1);
        differ |= bits(worth ^ p._jobeff);
        differ |= bits(eff ^ p.eff);
        differ |= bits(pos ^ p.pos);
        differ |= bits(job ^ p.job());
        differ |= bits(pjob ^ p.pjob);
        differ |= bits(mjob ^ p.mjob);
        differ |= bits(hjob ^ p.hjob);
        differ |= bits(partner ^ p.par());
        differ |= prestige ^ std::bit_cast<std::uint32_t>(p.pre());
        differ |= bits(live ^ p.live);
        differ |= bits(leave ^ p.leave());
        return differ == 0;
    }
    /// Whether only the influence or the feelings toward the person differ: what a tick changes most.
    bool differsInFeelingsAlone(const Seen& other) const {
        Seen same = other;
        same.feelings = feelings;
        same.eff = eff;
        return same == *this;
    }
    /// Whether the holder sets take the same from the person.
    bool sameStanding(const Seen& other) const {
        return partner == other.partner && job == other.job && pjob == other.pjob && mjob == other.mjob &&
               hjob == other.hjob;
    }
};
static_assert(sizeof(Seen) == 64 && std::has_unique_object_representations_v<Seen>);

/// What the indexes last took from one person. Each tick compares it with the person and works out anew only what
/// differs: on most ticks a few persons change, out of thousands.
struct Taken {
    Seen seen{};
    // Worked out from what was seen.
    bool indexed = false; ///< Among `liveperson`: alive, present, and the worth of its offices could be worked out.
    bool officer = false; ///< A candidate for the mightiest.
    bool failed = false; ///< The worth of its offices could not be worked out; it is tried again on every tick.
    bool everyTick = false; ///< Indexed, and its influence follows more than what was seen.
};

/// The kept indexes: what was taken from each person, by id, and the lists made from it.
struct Kept {
    std::vector<Taken> taken;
    Ints order; ///< The ids of the table, in its order, as last walked.
    std::uint64_t layout = 0; ///< The table's layout then.
    Ints living, withLeave; ///< What `liveperson` and `livepersonwithleave` are on every rebuild.
    /// Those of `living` who may rank among the mightiest, in its order.
    Ints officers;
    std::vector<Standing> census; ///< What the holder sets are built from.
    std::uint64_t holders = 0; ///< Their revision after the last rebuild.
    std::uint64_t places = 0; ///< The revision of `posperson` after the last rebuild.
    int king = -1; ///< Who was left out of the capital's list.
    /// Whose influence is worked out anew in this rebuild.
    Ints changed;
};

Kept kept;

/// Someone whose influence follows more than the record and the feelings toward it: the player (by the western
/// army), the ruler (by whether he reigns) and the commanders and foreign kings (by the strength of their armies).
bool reckonedOnEveryTick(int id, int job) {
    return id == Cast::player || id == Cast::ruler ||
           oneOf(job, {Office::firstArmyCommander, Office::secondArmyCommander, Office::firstRealmKing,
                       Office::secondRealmKing});
}

/// Takes one person anew. Answers what of the indexes it changes: the lists of the living, the places, or the holder
/// sets.
struct Retaken {
    bool lists = false, places = false, standing = false;
};

/// Out of the walk's way, which it leaves on most steps.
[[gnu::noinline]] Retaken retake(int id, person& p, Taken& taken) {
    const Seen now = Seen::of(p);
    const Taken before = taken;
    if (!before.failed && before.seen.differsInFeelingsAlone(now)) {
        taken.seen = now;
        // Most changes of the feelings toward someone leave each supporter's loyalty as it was, and with it the kept
        // sum of support: then nothing that the influence is worked out from has changed.
        const bool reckoned = taken.everyTick || now.eff != before.seen.eff || !supportStands(p);
        if (taken.indexed && reckoned) kept.changed.push_back(id);
        return {};
    }
    taken.indexed = taken.officer = taken.failed = false;
    if (p.live && !p.leave()) {
        taken.failed = !swallow("index of the living", [&] {
            resetjobeff(p);
            taken.indexed = true;
            taken.officer = isofficer(p) && id != Cast::protector;
            if (p.pos > Place::lastProvince && p.pos != Place::firstRealm && p.pos != Place::secondRealm)
                p.pos = Place::capital;
        });
    }
    taken.seen = Seen::of(p);
    taken.everyTick = taken.indexed && reckonedOnEveryTick(id, taken.seen.job);
    weighSupporter(id, supporterWeight(p));
    if (taken.indexed) kept.changed.push_back(id);
    Retaken what;
    what.lists = before.indexed != taken.indexed || before.officer != taken.officer ||
                 before.seen.live != taken.seen.live || before.seen.record == 0;
    what.places = what.lists || (taken.indexed && before.seen.pos != taken.seen.pos);
    what.standing = what.lists || ((taken.indexed || id == Cast::player) && !taken.seen.sameStanding(before.seen));
    return what;
}

/// The lists of the living in the order of the table, from what was taken.
void listTheLiving() {
    kept.living.clear();
    kept.withLeave.clear();
    kept.officers.clear();
    for (const int id : kept.order) {
        const Taken& one = kept.taken[id];
        if (one.seen.live) kept.withLeave.push_back(id);
        if (one.indexed) kept.living.push_back(id);
        if (one.officer) kept.officers.push_back(id);
    }
}

/// The living by place, in their order; the ruler is left out of the capital's list. Places stay in the map.
void listByPlace(int king) {
    for (auto& place : posperson) place.second.clear();
    for (const int id : kept.living) posperson.ensure(kept.taken[id].seen.pos).push_back(id);
    if (Ints* capital = posperson.find(Place::capital)) capital->remove(king);
    kept.king = king;
    kept.places = posperson.revision();
}

/// The player's standing, whether she lives or not, and those of the living.
void takeCensus() {
    kept.census.clear();
    const person& player = thePlayer();
    kept.census.push_back({player.id, player.par(), {player.job(), player.job(), player.job(), player.job()}});
    for (const int id : kept.living) {
        if (id < 1) continue;
        const Seen& one = kept.taken[id].seen;
        kept.census.push_back({id, one.partner, {one.job, one.pjob, one.mjob, one.hjob}});
    }
}

/// Compares everyone with what was taken from them and takes anew those who differ. Where the order of the table
/// has changed, or `afresh`, everyone is taken anew.
void takeStock(bool afresh) {
    const Ints& everyone = persons.ids();
    afresh = afresh || kept.layout != persons.layout() || everyone.size() < kept.order.size();
    if (afresh) {
        kept = {};
        forgetKeptSupport();
    }
    kept.layout = persons.layout();
    kept.changed.clear();
    bool lists = afresh, places = afresh, standing = afresh;
    // The sizes and addresses of the lists are read once: the compiler cannot tell that writes to a person leave them
    // alone.
    const int* ids = everyone.data();
    const std::size_t count = everyone.size();
    if (kept.taken.size() < static_cast<std::size_t>(persons.idBound())) kept.taken.resize(persons.idBound());
    Taken* const taken = kept.taken.data();
    constexpr std::size_t ahead = 6;
    for (std::size_t index = 0; index < count; ++index) {
        if (index + ahead < count) fetchAhead(persons.find(ids[index + ahead]));
        const int id = ids[index];
        person& p = *persons.find(id);
        Taken& one = taken[id];
        // The dead stay out of every index, whatever else of theirs changes, until they live again; but the player's
        // office is taken whether she lives or not.
        const bool stillDead =
            !one.seen.live && !p.live && !p.isPlayer() && one.seen.record == reinterpret_cast<std::uintptr_t>(&p);
        if (stillDead || (one.seen.stands(p) && !one.failed)) {
            if (one.everyTick) kept.changed.push_back(id);
            continue;
        }
        const Retaken what = retake(id, p, one);
        lists = lists || what.lists;
        places = places || what.places;
        standing = standing || what.standing;
    }
    if (everyone.size() != kept.order.size()) {
        kept.order.assign(everyone.begin(), everyone.end());
        lists = places = standing = true;
    }
    if (lists) listTheLiving();
    liveperson.assign(kept.living.begin(), kept.living.end());
    livepersonwithleave.assign(kept.withLeave.begin(), kept.withLeave.end());
    const int king = kingid();
    if (places || king != kept.king || posperson.revision() != kept.places) listByPlace(king);
    if (standing) takeCensus();
    if (standing || holdersRevision() != kept.holders) {
        // Only the sets that a change touches, or that someone else has edited since, are redone.
        holdFrom(kept.census);
        kept.holders = holdersRevision();
    }
}

/// A person and three generations of fathers. After a missing father the line reads 0.
std::array<int, 4> fatherLine(int id) {
    std::array<int, 4> line = {id, who(id).fa, 0, 0};
    for (int step = 2; step < 4 && line[step - 1] >= 1; ++step) line[step] = who(line[step - 1]).fa;
    return line;
}

/// A family name, worked out when it is first asked for.
class LazyName {
public:
    explicit LazyName(int id) : id_(id) {}
    const std::string& get() {
        if (!name_) name_ = renamel(id_);
        return *name_;
    }

private:
    int id_;
    std::optional<std::string> name_;
};

/// Namesakes count as one family unless their fathers are all known and all different.
bool ofOneFamily(int first, LazyName& firstName, int second, LazyName& secondName) {
    if (firstName.get() != secondName.get()) return false;
    const auto firstLine = fatherLine(first), secondLine = fatherLine(second);
    return std::any_of(firstLine.begin(), firstLine.end(), [&](int id) { return contains(secondLine, id); });
}

/// Works out anew the influence of those of the living who have changed, or whose supporters have.
void reckonInfluence() {
    const auto reckon = [](int id) {
        Taken& one = kept.taken[id];
        if (!one.indexed) return;
        person& p = who(id);
        reckonInfluence(p);
        one.seen.eff = p.eff;
    };
    for (const int id : kept.changed) reckon(id);
    for (const int id : takeUnweighed()) {
        if (static_cast<std::size_t>(id) < kept.taken.size()) reckon(id);
    }
}

void rankTheMighty() {
    struct Candidate {
        int eff, order, id;
    };
    static std::vector<Candidate> candidates;
    candidates.clear();
    const IntSpan officers = kept.officers;
    for (std::size_t index = 0; index < officers.size(); ++index) {
        const int id = officers[index];
        candidates.push_back({kept.taken[id].seen.eff, static_cast<int>(index), id});
    }
    // A heap, since only the first few are wanted; among equals the earlier one comes first.
    const auto weaker = [](const Candidate& a, const Candidate& b) {
        return a.eff != b.eff ? a.eff < b.eff : a.order > b.order;
    };
    std::make_heap(candidates.begin(), candidates.end(), weaker);
    // The names of the mightiest are compared with every candidate's, and are looked up once.
    std::vector<LazyName> names;
    while (!candidates.empty() && powerp.count() < mightyCount) {
        std::pop_heap(candidates.begin(), candidates.end(), weaker);
        const int id = candidates.back().id;
        candidates.pop_back();
        LazyName name(id);
        bool kin = false;
        for (int rank = 0; rank < powerp.count() && !kin; ++rank)
            kin = ofOneFamily(id, name, powerp[rank], names[rank]);
        if (kin) continue;
        powerp.push_back(id);
        names.push_back(std::move(name));
    }
}

void rebuild(bool afresh) {
    powerp.clear();
    takeStock(afresh);
    person* ruler = persons.find(kingid());
    if (ruler) reseteff(*ruler);
    reckonInfluence();
    rankTheMighty();
    // No ruler stays fond of his mightiest subject.
    if (ruler && !powerp.empty() && ruler->getloyalty(powerp[0]) > 0) {
        setloyalty0(*ruler, powerp[0], -1);
        reseteff(who(powerp[0]));
    }
}

} // namespace

void cliveperson() { rebuild(/*afresh=*/false); }

void rebuildLivingIndexes() { rebuild(/*afresh=*/true); }

bool checklive(int pid, LiveTest test) {
    const person* p = personsOf(test.ispast).find(pid);
    if (pid < 1 || !p || p->leave()) return false;
    if (test.checknothougong && inhougong(*p, /*withjob5=*/false)) return false;
    return p->live && !(test.check10 && p->has(Flag::busy));
}

} // namespace dns
