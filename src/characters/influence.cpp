#include "characters/influence.h"

#include <array>
#include <bit>

#include "characters/status.h"
#include "characters/strong_feelings.h"
#include "offices/holders.h"
#include "offices/office_table.h"
#include "state/persons.h"
#include "state/stores.h"
#include "state/vocabulary.h"

namespace {

struct Supporter {
    int slot; ///< Where the feeling stands among those toward the patron. Support is summed in that order.
    int id, loyalty;
};

/// Those whose loyalty counts toward someone's influence, as of one revision of the feelings toward them.
struct Supporters {
    std::uint64_t revision = 0;
    std::vector<Supporter> loyalties;
    /// Their sum as the last reckoning of everyone's influence weighed it; kept while neither the list nor the weight
    /// of anyone on it changes, since then the same sum would come out again.
    double support = 0;
    bool supportKnown = false;
};

/// Everyone's influence is worked out on every tick, while few feelings change and most are too faint to count.
bool supports(int holder, int loyalty) { return loyalty > 30 && holder > Cast::player; }

std::vector<Supporters> knownSupporters;
/// For each supporter, everyone whose list has named it: more than are on it now, but never fewer.
std::vector<IntSet> namedBy;

[[gnu::noinline]] void makeRoomForSupporters(std::size_t id) { knownSupporters.resize(id + 1); }

Supporters& lastSupportersOf(const person& p) {
    const auto id = static_cast<std::size_t>(p.id);
    if (id >= knownSupporters.size()) [[unlikely]]
        makeRoomForSupporters(id);
    return knownSupporters[id];
}

void noteNamed(int holder, int patron) {
    const auto id = static_cast<std::size_t>(holder);
    if (id >= namedBy.size()) namedBy.resize(id + 1);
    namedBy[id].add(patron);
}

const Supporters& supportersOf(const person& p) {
    Supporters& supporters = lastSupportersOf(p);
    if (supporters.revision == p.reloyalty.revision()) return supporters;
    supporters.revision = p.reloyalty.revision();
    supporters.loyalties.clear();
    supporters.supportKnown = false;
    p.reloyalty.forEach([&](const auto& feeling) {
        const auto [id, loyalty] = feeling;
        if (!supports(id, loyalty)) return;
        supporters.loyalties.push_back({p.reloyalty.slotOf(id), id, loyalty});
        noteNamed(id, p.id);
    });
    return supporters;
}

/// What each point of someone's loyalty adds to a patron's influence.
double weightOf(const person* supporter) {
    return supporter && supporter->live && !supporter->leave() ? supporter->_jobeff1 : 0;
}

/// What those who are loyal to `p` add to its influence.
double supportOf(const person& p, auto weightOfId) {
    double sum = 0;
    for (const Supporter& one : supportersOf(p).loyalties) sum += one.loyalty * weightOfId(one.id);
    return sum;
}

/// The same, with the weights of this reckoning, which the sum kept from the last one may still hold.
double keptSupportOf(const person& p, auto weightOfId) {
    const double support = supportOf(p, weightOfId);
    Supporters& supporters = lastSupportersOf(p);
    supporters.support = support;
    supporters.supportKnown = true;
    return support;
}

/// The patrons whose kept sums were forgotten, for `takeUnweighed`, and the list it last handed out.
Ints unweighed, handedOut;

/// Forgets the kept sums that weighed someone whose weight has changed since.
void forgetSupportWeighing(std::size_t id) {
    if (id >= namedBy.size()) return;
    for (const int patron : namedBy[id]) {
        if (static_cast<std::size_t>(patron) >= knownSupporters.size()) continue;
        knownSupporters[patron].supportKnown = false;
        unweighed.push_back(patron);
    }
}

/// How much of that support a character can bring to bear.
double shareOfSupport(const person& p) {
    if ((p.sex() == Sex::female && p.id != Cast::dowager) || p.id == Cast::tutor || p.id == Cast::firstGrandee)
        return 0.67;
    if (p.id == Cast::secondGrandee || (p.id == Cast::ruler && dns::kingid() == p.id) || ismonk(p)) return 0.5;
    return 1;
}

/// Whether the official at `rank` among the mightiest has more influence than the ruler.
bool outweighsRuler(int rank) {
    const person* ruler = dns::persons.find(dns::kingid());
    return ruler && rank < dns::powerp.count() && who(dns::powerp[rank]).eff > ruler->eff;
}

bool isCloseTo(const person& p, int id) {
    if (oneOf(id, {p.id, p.fa, p.ma, p.par()}) || p.cds.contains(id) || p.apps.contains(id)) return true;
    const int grandfather = p.fa == -1 ? -1 : who(p.fa).fa;
    return grandfather != -1 && (id == grandfather || id == who(grandfather).fa);
}

bool hasMightyChild(const person& p) {
    return std::any_of(p.cds.begin(), p.cds.end(), [](int child) { return dns::powerp.contains(child); });
}

/// Adds `id` and the sons below him for `generations` more, then the children of the last of them.
void collectMaleLine(int id, int generations, Ints& line) {
    line.push_back(id);
    for (const int child : who(id).cds) {
        if (generations == 0) {
            line.push_back(child);
        } else if (who(child).sex() == Sex::male) {
            collectMaleLine(child, generations - 1, line);
        }
    }
}

/// What a person's offices were last worth, and what they were worked out from.
struct OfficeWorth {
    std::array<int, 4> codes{};
    float prestige = 0;
    bool known = false;
    int worth = 0;
    double weight = 0;
};

/// Everyone's worth is asked for on every tick, while offices and prestige seldom change.
std::vector<OfficeWorth> lastWorths;

} // namespace

void resetjobeff(person& p) {
    const std::array<int, 4> codes = {p.job(), p.pjob, p.mjob, p.hjob};
    const float prestige = p.pre();
    const auto id = static_cast<std::size_t>(p.id);
    if (id >= lastWorths.size()) lastWorths.resize(id + 1);
    OfficeWorth& last = lastWorths[id];
    // Four codes compared one by one; a comparison of the arrays calls the library for so few.
    const bool sameCodes = last.codes[0] == codes[0] && last.codes[1] == codes[1] && last.codes[2] == codes[2] &&
                           last.codes[3] == codes[3];
    if (last.known && sameCodes &&
        std::bit_cast<std::uint32_t>(last.prestige) == std::bit_cast<std::uint32_t>(prestige)) {
        p._jobeff = last.worth;
        p._jobeff1 = last.weight;
        return;
    }
    last.known = false;
    const auto power = [](int code) { return dns::jobstate(code).power; };
    // A demotion can leave a code that has no row; it is worth as little as none.
    const OfficeRow* row = dns::findJobstate(dns::rejobstate(p.job()));
    const int office = row ? row->power : power(Office::none), rank = power(p.pjob), bySpouse = power(p.mjob),
              dignity = power(p.hjob);
    const int best = std::max({office, rank, bySpouse, dignity});
    const double worth = best + 0.5 * (office + rank + bySpouse + dignity - best);
    p._jobeff = static_cast<int>(worth);
    p._jobeff1 = (p.pre() * 0.005 + 0.5) * worth * 0.008;
    last = {codes, prestige, true, p._jobeff, p._jobeff1};
}

double jobeffwitharmy(const person& p) {
    switch (p.job()) {
    case Office::firstArmyCommander: return p._jobeff + 0.05 * dns::ints["army0"];
    case Office::secondArmyCommander: return p._jobeff + 0.05 * dns::ints["army1"];
    case Office::firstRealmKing: return p._jobeff + 0.01 * dns::ints["kingdom0army"];
    case Office::secondRealmKing: return p._jobeff + 0.01 * dns::ints["kingdom1army"];
    default: return p._jobeff;
    }
}

namespace {

int influenceWith(const person& p, double support) {
    if (p.job() == Office::eunuch) return 0;
    // Most have no support that weighs anything, and then their share of it need not be looked up: adding a zero
    // gives the same sum to the last bit.
    const double supportBrought = support == 0 ? 0 : shareOfSupport(p) * support;
    double influence = (jobeffwitharmy(p) + supportBrought) * (0.5 + 0.005 * std::max(p.pre(), 0.0F));
    // The western army stands behind the princess for as long as its commander does.
    if (p.isPlayer() && dns::checklive1(Cast::commander) && who(Cast::commander).job() == Office::secondArmyCommander) {
        influence += 1000;
    }
    return static_cast<int>(influence);
}

int setInfluence(person& p, double support) { return p.eff = influenceWith(p, support); }

double supportNow(const person& p) {
    return supportOf(p, [](int id) { return weightOf(dns::persons.find(id)); });
}

} // namespace

int reseteff(person& p) { return setInfluence(p, supportNow(p)); }

int influenceNow(const person& p) { return influenceWith(p, supportNow(p)); }

namespace {

/// Everyone's weight as a supporter, by id, as last taken; an id never weighed weighs nothing.
std::vector<double> weights;

double weightOfId(std::size_t id) { return id < weights.size() ? weights[id] : 0; }

} // namespace

double supporterWeight(const person& p) { return weightOf(&p); }

void weighSupporter(int id, double weight) {
    const auto index = static_cast<std::size_t>(id);
    if (index >= weights.size()) weights.resize(index + 1);
    if (std::bit_cast<std::uint64_t>(weights[index]) == std::bit_cast<std::uint64_t>(weight)) return;
    weights[index] = weight;
    forgetSupportWeighing(index);
}

IntSpan takeUnweighed() {
    handedOut.swap(unweighed);
    unweighed.clear();
    return handedOut;
}

bool supportStands(const person& p) {
    const auto id = static_cast<std::size_t>(p.id);
    if (id >= knownSupporters.size()) return false;
    const Supporters& kept = knownSupporters[id];
    return kept.supportKnown && kept.revision == p.reloyalty.revision();
}

void reckonInfluence(person& p) {
    const Supporters& kept = lastSupportersOf(p);
    setInfluence(p, supportStands(p) ? kept.support : keptSupportOf(p, weightOfId));
}

void forgetKeptSupport() {
    for (Supporters& supporters : knownSupporters) supporters.supportKnown = false;
    std::fill(weights.begin(), weights.end(), 0.0);
    unweighed.clear();
}

void mirrorLoyalty(person& patron, int holder, int loyalty) {
    Supporters& supporters = lastSupportersOf(patron);
    const bool wasKnown = supporters.revision == patron.reloyalty.revision();
    const FeelingWrite write(patron, Feelings::reloyalty, holder);
    const int before = std::exchange(patron.reloyalty.ensure(holder), loyalty);
    write.written(before, loyalty);
    if (!wasKnown) return;
    // The list is kept up to date rather than drawn up again.
    supporters.revision = patron.reloyalty.revision();
    const bool did = supports(holder, before), does = supports(holder, loyalty);
    if (before == loyalty || (!did && !does)) return;
    supporters.supportKnown = false;
    if (does && !did) noteNamed(holder, patron.id);
    const int slot = patron.reloyalty.slotOf(holder);
    const auto place = std::ranges::lower_bound(supporters.loyalties, slot, {}, &Supporter::slot);
    if (!does) {
        supporters.loyalties.erase(place);
    } else if (!did) {
        supporters.loyalties.insert(place, {slot, holder, loyalty});
    } else {
        place->loyalty = loyalty;
    }
}

bool bahu(const person& p) {
    const int rank = dns::powerp.indexOf(p.id);
    return p.live && inRange(rank, 0, 1) && outweighsRuler(rank) && p.getloyalty(dns::kingid()) < 70;
}

bool isbahufami(const person& p) {
    if (!outweighsRuler(0)) return false;
    for (int rank = 0; rank < 3; ++rank) {
        if (outweighsRuler(rank) && isCloseTo(p, dns::powerp[rank])) return true;
    }
    return false;
}

bool ispowerpfami0(const person& p) {
    return dns::powerp.contains(p.fa) || dns::powerp.contains(p.par()) || hasMightyChild(p);
}

bool ispowerpfami(const person& p) {
    if (ispowerpfami0(p) || (p.fa != -1 && dns::powerp.contains(who(p.fa).fa))) return true;
    return std::any_of(p.cds.begin(), p.cds.end(),
                       [](int child) { return who(child).sex() == Sex::male && hasMightyChild(who(child)); });
}

int getpowerpfami0(const person& p) {
    int best = dns::powerp.contains(p.fa) ? p.fa : -1;
    const auto compare = [&](int id) {
        if (dns::powerp.contains(id) && who(id).eff > (best == -1 ? 0 : who(best).eff)) best = id;
    };
    compare(p.par());
    for (const int child : p.cds) compare(child);
    return best;
}

int getpowerpfami(const person& p) {
    const int rank = getpowerpfamiindex(p);
    return rank == -1 ? -1 : dns::powerp[rank];
}

int getpowerpfamiindex(const person& p) {
    if (p.fa == -1) return -1;
    Ints line;
    collectMaleLine(who(p.fa).fa != -1 ? who(p.fa).fa : p.fa, 3, line);
    for (int rank = 0; rank < dns::powerp.count(); ++rank) {
        if (line.contains(dns::powerp[rank])) return rank;
    }
    return -1;
}
