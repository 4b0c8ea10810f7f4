#include "state/persons.h"

#include <optional>

#include "characters/influence.h"
#include "characters/loyalty.h"
#include "characters/names.h"
#include "characters/status.h"
#include "offices/holders.h"
#include "state/vocabulary/places.h"

person& PersonTable::set(int id, std::unique_ptr<person> p) {
    if (id < 0 || id >= idLimit || !p) fail("cannot register person", id);
    if (id >= std::ssize(byId_)) byId_.resize(id + 1);
    if (byId_[id]) {
        replaced_.push_back(std::move(byId_[id]));
    } else {
        ids_.push_back(id);
    }
    byId_[id] = std::move(p);
    return *byId_[id];
}

person& PersonTable::create(int id) {
    person& p = set(id, std::make_unique<person>());
    p.id = p.face[0] = id;
    return p;
}

void PersonTable::remove(int id) {
    if (ids_.remove(id)) replaced_.push_back(std::move(byId_[id]));
}

namespace dns {
namespace {

constexpr int mightyCount = 11;

/// The living who may rank among the mightiest, in the order of `liveperson`. Offices do not change between the index
/// of the living and the ranking, so the walk over the living that makes one serves both.
Ints officersAmongTheLiving;

void indexOneOfTheLiving(int id, person& p) {
    if (!p.live) return;
    livepersonwithleave.push_back(id);
    if (p.leave()) return;
    swallow("index of the living", [&] {
        resetjobeff(p);
        liveperson.push_back(id);
        if (isofficer(p) && id != Cast::protector) officersAmongTheLiving.push_back(id);
        if (p.pos > Place::lastProvince && p.pos != Place::firstRealm && p.pos != Place::secondRealm)
            p.pos = Place::capital;
        posperson.ensure(p.pos).push_back(id);
    });
}

/// Indexes the living and weighs everyone as a supporter, in one walk over everyone.
void indexTheLiving() {
    officersAmongTheLiving.clear();
    liveperson.clear();
    livepersonwithleave.clear();
    for (auto& place : posperson) place.second.clear();
    beginWeighingSupporters();
    const Ints& everyone = persons.ids();
    for (std::size_t index = 0; index < everyone.size(); ++index) {
        fetchAhead(everyone, index);
        const int id = everyone[index];
        person& p = who(id);
        indexOneOfTheLiving(id, p);
        weighSupporter(p);
    }
    if (Ints* capital = posperson.find(Place::capital)) capital->remove(kingid());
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

void rankTheMighty() {
    struct Candidate {
        int eff, order, id;
    };
    static std::vector<Candidate> candidates;
    candidates.clear();
    resetInfluenceOfTheLiving();
    for (std::size_t index = 0; index < officersAmongTheLiving.size(); ++index) {
        fetchAhead(officersAmongTheLiving, index);
        const int id = officersAmongTheLiving[index];
        candidates.push_back({who(id).eff, static_cast<int>(index), id});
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

} // namespace

void cliveperson() {
    powerp.clear();
    indexTheLiving();
    cjobnum();
    person* ruler = persons.find(kingid());
    if (ruler) reseteff(*ruler);
    rankTheMighty();
    // No ruler stays fond of his mightiest subject.
    if (ruler && !powerp.empty() && ruler->getloyalty(powerp[0]) > 0) {
        setloyalty0(*ruler, powerp[0], -1);
        reseteff(who(powerp[0]));
    }
}

bool checklive(int pid, LiveTest test) {
    const person* p = personsOf(test.ispast).find(pid);
    if (pid < 1 || !p || p->leave()) return false;
    if (test.checknothougong && inhougong(*p, /*withjob5=*/false)) return false;
    return p->live && !(test.check10 && p->has(Flag::busy));
}

} // namespace dns
