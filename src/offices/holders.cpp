#include "offices/holders.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "base/random.h"
#include "offices/office_table.h"
#include "state/persons.h"
#include "state/tables.h"

namespace {

/// The holder sets. Every real code is an index; a stray one still gets a set of its own.
class HolderIndex {
public:
    const IntSet& of(int job) const {
        if (inRange(job, lowestCode, highestCode)) return sets_[job - lowestCode];
        const auto stray = strays_.find(job);
        return stray == strays_.end() ? nobody_ : stray->second;
    }
    IntSet& edit(int job) {
        IntSet& set = inRange(job, lowestCode, highestCode) ? sets_[job - lowestCode] : strays_[job];
        if (set.empty()) used_.push_back(&set);
        return set;
    }
    void clear() {
        for (IntSet* set : used_) set->clear();
        used_.clear();
    }

private:
    static constexpr int lowestCode = Office::outcast, highestCode = Office::earlWidow;
    std::array<IntSet, highestCode - lowestCode + 1> sets_;
    std::map<int, IntSet> strays_;
    std::vector<IntSet*> used_;
    const IntSet nobody_;
};

using dns::Standing;

HolderIndex holders;
/// What the index was last built from; emptied by any edit. On most ticks nothing has changed, and the index stays.
std::vector<Standing> builtFrom;
std::uint64_t revision = 0;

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
    builtFrom.clear();
    ++revision;
    holders.edit(job).add(id);
}

void dns::removeHolder(int job, int id) {
    builtFrom.clear();
    ++revision;
    holders.edit(job).remove(id);
}

void dns::clearHolders() {
    builtFrom.clear();
    ++revision;
    holders.clear();
}

void dns::cjobnum() {
    static std::vector<Standing> census;
    takeCensus(census);
    holdFrom(census);
}

void dns::holdFrom(std::span<const Standing> census) {
    if (std::equal(census.begin(), census.end(), builtFrom.begin(), builtFrom.end())) return;
    ++revision;
    holders.clear();
    for (const Standing& standing : census) {
        for (std::size_t slot = 0; slot < standing.codes.size(); ++slot) {
            const int code = standing.codes[slot];
            if (slot == 0 || code != standing.codes[slot - 1]) holders.edit(code).add(standing.id);
        }
    }
    dropFormerConsorts();
    builtFrom.assign(census.begin(), census.end());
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
