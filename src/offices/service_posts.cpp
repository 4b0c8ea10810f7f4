#include "offices/service_posts.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "base/random.h"
#include "characters/creation.h"
#include "characters/loyalty.h"
#include "characters/marriage.h"
#include "characters/pregnancy.h"
#include "characters/status.h"
#include "families/kin_circles.h"
#include "families/wealth.h"
#include "offices/holders.h"
#include "state/person_watch.h"
#include "state/persons.h"
#include "state/vocabulary.h"

namespace {

constexpr std::array entertainerPosts = {Office::musician, Office::singer, Office::dancer};

/// Whether a person could wait on `employer`: poor, idle, of a like age, and no lost member of the same family.
bool suitsAsServant(const person& p, const person& employer, const Ints& family) {
    if (p.job() != Office::none || p.sex() != employer.sex()) return false;
    if (p.age() < 5 || !inRange(p.age(), employer.age() - 3, employer.age() + 2) || dns::checkrich1(p.id)) return false;
    for (const int formerSelf : {p.beforleaveid, p.beforlostid, p.beforlostmemoryid, p.lostmemoryid}) {
        if (family.contains(formerSelf)) return false;
    }
    return !isdefo(p) && !dns::checklive(p.master);
}

/// Only grown entertainers are hired to perform for a host.
bool isFreeToPerform(int id) { return dns::checklive(id, {.check10 = true}) && isAdult(id); }

/// The masterless entertainers of a place who are well enough to be hired.
Ints entertainersForHire(int place) {
    Ints available;
    for (const int post : entertainerPosts) {
        for (const int id : dns::jobp(post)) {
            if (!isFreeToPerform(id)) continue;
            const person& p = who(id);
            if (p.pos == place && p.master == -1 && !p.has(Tag::sick) && !checkpreg(p, /*c20=*/true, /*c3=*/false)) {
                available.push_back(id);
            }
        }
    }
    return available;
}

/// The monks and nuns of a place who are grown, well and in good repute.
Ints clergyAt(int place) {
    Ints clergy;
    for (const int post : {Office::monk, Office::abbot}) {
        for (const int id : dns::jobp(post)) {
            if (!dns::checklive(id)) continue;
            const person& p = who(id);
            if (p.pos == place && ismonk(p) && p.age() >= 20 && !p.has(Tag::sick) &&
                !checkpreg(p, /*c20=*/true, /*c3=*/true) && p.pre() >= 0) {
                clergy.push_back(id);
            }
        }
    }
    return clergy;
}

/// The first of the living, in their order, who could wait on `employer`, or -1.
int firstToServe(const person& employer, const Ints& family) {
    for (const int id : dns::liveperson) {
        if (dns::checklive(id) && suitsAsServant(who(id), employer, family)) return id;
    }
    return -1;
}

} // namespace

/// Those of the living who may be taken on as servants, by sex and age: the month's first morning finds servants
/// for hundreds of children, and a walk over all the living for each of them grows with the square of the court.
/// Only the office, the sex and the age sort the living here, and every change to an office or an age is heard of,
/// so the lists hold everyone who could suit; the rest of the test is made when a servant is sought. The answer is
/// the walk's: the first who suits in the order of the living.
class dns::ServantPool {
public:
    static constexpr int youngest = 5, oldest = 22;

    /// The first who suits, or -1; or `std::nullopt` where the employer's age or sex lies outside the lists.
    std::optional<int> find(const person& employer, const Ints& family) {
        const int sex = sexIndex(employer.sex());
        const int low = std::max(youngest, employer.age() - 3), high = employer.age() + 2;
        if (sex < 0 || high > oldest) return std::nullopt;
        if (dns::liveperson.size() != order_.size() || dns::liveperson.data() != orderData_) build();
        for (const int id : changed) take(id);
        changed.clear();
        int best = static_cast<int>(order_.size());
        try {
            for (int age = low; age <= high; ++age)
                best = seek(lists_[sex][age - youngest], age, best, employer, family);
        } catch (...) {
            // A search that fails halfway may leave a list out of order: the next one sorts the living anew.
            orderData_ = nullptr;
            throw;
        }
        return best < static_cast<int>(order_.size()) ? order_[best] : -1;
    }

    Ints changed; ///< Whose office or age has been set since the lists were last brought up to date.

private:
    /// The first place in `list` before `best` whose person suits, else `best`. Who has taken an office or another
    /// age since is dropped on the way: a change back is heard of and lists them again.
    int seek(std::vector<int>& list, int age, int best, const person& employer, const Ints& family) {
        std::size_t kept = 0, at = 0;
        for (; at < list.size() && list[at] < best; ++at) {
            const person& p = who(order_[list[at]]);
            if (p.job() != Office::none || p.age() != age) continue;
            list[kept++] = list[at];
            if (dns::checklive(p.id) && suitsAsServant(p, employer, family)) {
                best = list[at++];
                break;
            }
        }
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.begin() + static_cast<std::ptrdiff_t>(at));
        return best;
    }

    static int sexIndex(int sex) { return sex == Sex::male ? 0 : sex == Sex::female ? 1 : -1; }

    void build() {
        order_.assign(dns::liveperson.begin(), dns::liveperson.end());
        orderData_ = dns::liveperson.data();
        position_.assign(static_cast<std::size_t>(dns::persons.idBound()), -1);
        for (auto& bySex : lists_) {
            for (auto& list : bySex) list.clear();
        }
        for (int at = 0; at < order_.count(); ++at) {
            if (order_[at] >= 0 && order_[at] < position_.count()) position_[order_[at]] = at;
            list(order_[at], at);
        }
        changed.clear();
    }

    /// Lists the person where they may now be sought, unless they are listed there already.
    void take(int id) {
        if (id < 0 || id >= position_.count() || position_[id] < 0) return;
        const int at = position_[id];
        std::vector<int>* list = listFor(id);
        if (!list) return;
        const auto place = std::lower_bound(list->begin(), list->end(), at);
        if (place == list->end() || *place != at) list->insert(place, at);
    }

    void list(int id, int at) {
        if (std::vector<int>* list = listFor(id)) list->push_back(at);
    }

    std::vector<int>* listFor(int id) {
        const person* p = dns::persons.find(id);
        if (!p || p->job() != Office::none || !inRange(p->age(), youngest, oldest)) return nullptr;
        const int sex = sexIndex(p->sex());
        return sex < 0 ? nullptr : &lists_[sex][p->age() - youngest];
    }

    Ints order_; ///< The living as they were when the lists were made.
    const int* orderData_ = nullptr;
    Ints position_; ///< Each id's place in `order_`, or -1.
    std::array<std::array<std::vector<int>, oldest - youngest + 1>, 2> lists_; ///< Places in `order_`, in order.
};

namespace {

dns::ServantPool* servantPool = nullptr;

} // namespace

dns::ServantSearch::ServantSearch() : pool_(std::make_unique<ServantPool>()), watched_(officeOrAgeSet) {
    servantPool = pool_.get();
    officeOrAgeSet = &pool_->changed;
}

dns::ServantSearch::~ServantSearch() {
    servantPool = nullptr;
    officeOrAgeSet = watched_;
}

int dns::getjob3006person(person& p1) {
    const Ints family = getfami(p1.id, /*eney=*/false, /*withpar=*/true, /*withapp=*/false);
    std::optional<int> found = servantPool ? servantPool->find(p1, family) : std::nullopt;
    if (!found) found = firstToServe(p1, family);
    if (*found != -1) return *found;
    const int newcomer = creatperson(p1.sex(), Nation::home, p1.age());
    for (const Tag tag : {Tag::scarred, Tag::maimedHand, Tag::lame, Tag::mute, Tag::sick}) who(newcomer).removetag(tag);
    return newcomer;
}

Ints dns::getjob6person(int master, int num) {
    const person& host = who(master);
    Ints troupe;
    for (const int id : host.employee) {
        if (isFreeToPerform(id) && contains(entertainerPosts, who(id).job())) troupe.push_back(id);
    }
    if (troupe.count() >= num) return troupe;
    Ints available = entertainersForHire(host.pos);
    while (troupe.count() < num && !available.empty()) {
        const int index = drawInt(0, available.count());
        troupe.push_back(available[index]);
        available.removeAt(index);
    }
    return troupe;
}

int dns::getjob9person(int id) {
    if (!jobcontain(Office::monk)) return -1;
    person& seeker = who(id);
    const Ints clergy = clergyAt(seeker.pos);
    int chosen = -1;
    int trust = 0;
    for (const int candidate : clergy) {
        if (seeker.getloyalty(candidate) < trust) continue;
        chosen = candidate;
        trust = seeker.getloyalty(candidate);
    }
    if (chosen == -1) return -1;
    if (trust <= 9) chosen = pick(clergy);
    addlo(who(chosen), id, drawInt(0, 15));
    addlo(seeker, chosen, drawInt(0, 20));
    return chosen;
}
