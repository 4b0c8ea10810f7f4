/*
 * Works out kinship by following the parent, child and spouse links between persons, and edits the
 * links to mentors and masters. The queries that return sets first gather ids, many through
 * `addChildren`, and then erase those who do not fit, so a dead elder still leads to living
 * cousins. An absent relative is -1, which is tested before `who` looks anyone up, or left to
 * `dns::persons.find`. Bonds of service and teaching are stored at both ends, and the setters at
 * the end must change the two together.
 */
#include "characters/kin.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "characters/influence.h"
#include "characters/loyalty.h"
#include "characters/marriage.h"
#include "characters/status.h"
#include "offices/holders.h"
#include "offices/trials.h"
#include "state/calendar.h"
#include "state/persons.h"
#include "state/vocabulary.h"

namespace {

/// Adds the legal children of `parent`, if there is one, that the list does not hold yet.
void addChildren(int parent, Ints& list) {
    if (parent == -1) return;
    for (const int child : who(parent).cds) list.addOnce(child);
}

// A child listed under two of the parents is entered once, at the place of the first.
Ints childrenOfAll(const Ints& parents) {
    Ints children;
    for (const int parent : parents) addChildren(parent, children);
    return children;
}

struct AccusedRelative {
    int id = -1;
    int relation = -1;
};

// The first match decides, in the order father, mother, mentor, spouse, children. Both public
// lookups go through here, so the relation and the id they report belong to the same person. The
// ruler has no accused relative by this reckoning.
AccusedRelative findAccusedRelative(const person& p, bool grave) {
    if (p.id == dns::kingid()) return {};
    const AccusedRelative nearest[] = {{p.fa, Relation::father},
                                       {p.mo, Relation::mother},
                                       {p.ma, Relation::mentor},
                                       {p.par(), p.sex() == Sex::male ? Relation::wife : Relation::husband}};
    // Elders and spouse count only while `p` feels some loyalty to them. With an accused father at
    // loyalty 0 and an accused mother at 5, the father is passed over and the mother is returned.
    for (const AccusedRelative& relative : nearest) {
        if (dns::checklive(relative.id) && dns::checkonls(relative.id, grave) && p.getloyalty(relative.id) > 0)
            return relative;
    }
    // Children count whatever `p` feels for them.
    for (const int child : p.cds) {
        if (dns::checkonls(child, grave)) return {child, Relation::child};
    }
    return {};
}

/// The ruler's household and closest kin.
bool isAboveFamilyPunishment(int code) {
    using namespace Office;
    // The ranges rest on the order of the `Office` codes, so an office inserted within one of them
    // becomes exempt as well.
    return inRange(code, royalPrincess, consort) || inRange(code, crownPrince, princess) ||
           oneOf(code, {elderPrincess, grandRoyalPrincess, grandPrincess});
}

} // namespace

// `fa0` wins when it is set. With `fa0` 7 and `fa` 12 the answer is 7, with `fa0` -1 it is 12, and
// with both unset it is -1.
int getfa(const person& p) { return p.fa0 != -1 ? p.fa0 : p.fa; }

int getmo(const person& p) { return p.mo0 != -1 ? p.mo0 : p.mo; }

int getfamifa(const person& p) { return p.fa != -1 ? p.fa : p.mo; }

int livecdsnum(const person& p) {
    return static_cast<int>(std::count_if(p.cds.begin(), p.cds.end(), [](int child) { return dns::checklive(child); }));
}

// Half-siblings of either side are included, the father's children first. Someone with neither
// parent gets an empty list, without even `p` in it.
Ints getbros(const person& p) {
    Ints siblings;
    addChildren(p.fa, siblings);
    addChildren(p.mo, siblings);
    return siblings;
}

Ints getbroswithfami(const person& p, bool withpos, bool notmarry, bool checkflag10) {
    Ints elders;
    for (const int parent : {p.fa, p.mo}) {
        if (parent == -1) continue;
        // The parent goes in directly as well as through the grandparents, since a parent whose
        // own parents are unknown would otherwise be missed, and `p`'s siblings with them.
        elders.addOnce(parent);
        addChildren(who(parent).fa, elders);
        addChildren(who(parent).mo, elders);
    }
    Ints cousins = childrenOfAll(elders);
    std::erase_if(cousins, [&](int id) {
        return !dns::checklive(id, {.check10 = checkflag10}) || (withpos && who(id).pos != p.pos) ||
               (notmarry && ismarried(who(id), /*withpre=*/false));
    });
    return cousins;
}

// Only the father's siblings are gathered; the mother joins alone, so her nieces and nephews stay
// out. A gap of five years still passes: at 20, a peer of 25 is kept and one of 26 is not. `p` too
// is dropped when attached, the ruler or the player.
Ints getsisterswithage(const person& p) {
    Ints elders;
    if (const person* father = dns::persons.find(p.fa)) {
        elders = getbros(*father);
        elders.addOnce(p.fa);
    }
    if (dns::persons.contains(p.mo)) elders.addOnce(p.mo);
    Ints peers = childrenOfAll(elders);
    std::erase_if(peers, [&](int id) {
        if (!dns::checklive(id) || id == dns::kingid() || id == Cast::player) return true;
        const person& peer = who(id);
        return ismarried(peer, /*withpre=*/true) || peer.pos != p.pos || peer.sex() != p.sex() ||
               std::abs(peer.age() - p.age()) > 5;
    });
    return peers;
}

std::vector<CaringElder> getfamiolder(const person& p) {
    std::vector<CaringElder> elders;
    // What counts is the elder's feeling for `p`, not `p`'s for the elder.
    const auto cares = [&](int id) {
        return dns::checklive(id) && who(id).pos == p.pos && who(id).getloyalty(p.id) >= 10;
    };
    // An elder met a second time keeps the first place in the list but takes the later relation.
    const auto note = [&](int id, int asBoy, int asGirl) {
        const int relation = p.sex() == Sex::male ? asBoy : asGirl;
        for (CaringElder& elder : elders) {
            if (elder.id == id) return void(elder.relation = relation);
        }
        elders.push_back({id, relation});
    };
    // Each parent is paired with the other so that a spouse who is the other legal parent is not
    // taken for a step-parent. A step-parent is reached only through a parent who is at hand and
    // cares, and only once `waitm` has run out.
    for (const auto& [parent, otherParent] : {std::pair(p.fa, p.mo), std::pair(p.mo, p.fa)}) {
        if (!cares(parent)) continue;
        note(parent, Relation::son, Relation::daughter);
        const int spouse = who(parent).par();
        if (spouse != otherParent && who(parent).waitm < 1 && cares(spouse))
            note(spouse, Relation::stepson, Relation::stepdaughter);
    }
    for (const int sibling : getbros(p)) {
        if (cares(sibling) && isoldthan(who(sibling), p.id))
            note(sibling, Relation::youngerBrother, Relation::youngerSister);
    }
    return elders;
}

Ints getsfami(const person& p, bool withapps) {
    Ints family;
    // Room for all at once: the self, four elders on each side, the mentor, the children and the pupils.
    family.reserve(10 + p.cds.size() + (withapps ? p.apps.size() : 0));
    family.push_back(p.id);
    for (const int id : {p.fa, p.mo}) {
        if (id != -1) family.insert(family.end(), {id, who(id).fa, who(id).mo, who(id).ma});
    }
    family.push_back(p.ma);
    family.append(p.cds);
    if (withapps) family.append(p.apps);
    family.remove(dns::kingid());
    // Ids went in without a check on the person behind them, so this pass has to come after the
    // last addition.
    std::erase_if(family, [](int id) { return !dns::checklive(id); });
    return family;
}

Ints getsfamisex3(const person& p) {
    Ints men;
    if (p.sex() == Sex::male) men.push_back(p.id);
    if (p.fa == -1) return men;
    men.addOnce(p.fa);
    if (const int grandfather = who(p.fa).fa; grandfather != -1) {
        men.addOnce(grandfather);
        addChildren(grandfather, men);
        // Only the grandfather's sons are followed, as a daughter's children belong to another
        // male line. `addChildren` brings in women too, and the filter below takes them out.
        for (const int uncle : who(grandfather).cds) {
            if (who(uncle).sex() == Sex::male) addChildren(uncle, men);
        }
    }
    std::erase_if(
        men, [&](int id) { return !dns::checklive(id) || who(id).sex() != Sex::male || who(id).getloyalty(p.id) < 0; });
    return men;
}

bool issfami(const person& p, int tid) {
    const auto isOrRaised = [tid](int parent) {
        return parent != -1 && (parent == tid || who(parent).cds.contains(tid));
    };
    return isOrRaised(p.fa) || isOrRaised(p.mo);
}

// `id0` must be a real id, because -1 would equal an absent father or mentor.
bool checkeldership(const person& p, int id0) {
    const auto isChildOfElder = [id0](int parent) {
        return parent != -1 && (who(parent).fa == id0 || who(parent).mo == id0);
    };
    return id0 == p.fa || id0 == p.ma || isChildOfElder(p.fa) || isChildOfElder(p.mo);
}

// The age is negated so that the smaller tuple is the elder: -30 comes before -28, and at equal
// age an earlier birthday wins. Twins each count as older than the other.
bool isoldthan(const person& p, int id0) {
    const auto birth = [](const person& q) { return std::tuple(-q.age(), q.birthm, q.birthd); };
    return birth(p) <= birth(who(id0));
}

int resisterrela(const person& p, int id0) {
    const person& sibling = who(id0);
    // A younger sibling's code is one above the elder's, so 1 is added when `p` is the older.
    const int younger = isoldthan(p, id0) ? 1 : 0;
    const bool brother = sibling.sex() == Sex::male;
    if (sibling.mo == p.mo || sibling.fa == p.fa)
        return (brother ? Relation::elderBrother : Relation::elderSister) + younger;
    // The two stepbrothers' codes are followed by the stepsisters'.
    return Relation::elderStepbrother + (brother ? 0 : 2) + younger;
}

bool bornBefore(const person& one, const person& other) {
    // Age in whole years puts two siblings a year apart level between one's birthday and the other's, and then the
    // same pair would be elder and younger by turns. The year of birth follows from the age and whether this year's
    // birthday has come; twins of one day go by the order in which they were entered.
    const auto birth = [](const person& q) {
        // In year 100, someone aged 20 whose birthday is still to come was born in 79, and one
        // whose birthday has passed in 80.
        const bool hadBirthday = std::pair(dns::emon, dns::eday) >= std::pair(q.birthm, q.birthd);
        return std::tuple(dns::eyear - q.age() - (hadBirthday ? 0 : 1), q.birthm, q.birthd, q.id);
    };
    return birth(one) < birth(other);
}

int closeKinRelation(const person& p, const person& relative) {
    if (relative.id == p.id) return -1;
    const bool female = relative.sex() == Sex::female;
    if (relative.id == p.fa || relative.id == p.mo) return female ? Relation::mother : Relation::father;
    if (p.par() == relative.id) return female ? Relation::wife : Relation::husband;
    if (relative.fa == p.id || relative.mo == p.id) return female ? Relation::daughter : Relation::son;
    // The tests against -1 keep two people without known parents from passing as siblings.
    const bool sibling = (p.fa != -1 && relative.fa == p.fa) || (p.mo != -1 && relative.mo == p.mo);
    if (!sibling) return -1;
    const int younger = bornBefore(p, relative) ? 1 : 0;
    return (female ? Relation::elderSister : Relation::elderBrother) + younger;
}

bool ofOneFamily(const person& one, const person& other) {
    const auto elders = [](const person& p) {
        // A line holds at most seven ids: the self, two parents and four grandparents. Uncle and
        // nephew meet in the uncle's parents, who are the nephew's grandparents; second cousins,
        // whose common elders lie one step further up, do not meet.
        Ints line{p.id};
        for (const int parent : {p.fa, p.mo}) {
            const person* elder = dns::persons.find(parent);
            if (!elder) continue;
            line.addOnce(parent);
            for (const int grandparent : {elder->fa, elder->mo}) {
                if (grandparent != -1) line.addOnce(grandparent);
            }
        }
        return line;
    };
    const Ints line = elders(other);
    return std::ranges::any_of(elders(one), [&](int id) { return line.contains(id); });
}

bool wedOn(const person& p, const person& spouse, int slot, int now) {
    if (p.par() != spouse.id || p.waitm > 0) return false;
    // The smaller count gives the later, more cautious year. Seen from year 12 with counts of 3
    // and 4, the wedding falls in year 9, so a slot of year 10 passes and one of year 9 does not.
    const int weddingYear = dns::getyearnum(now) - std::min(p.marryyear, spouse.marryyear);
    return dns::getyearnum(slot) > weddingYear;
}

int checkfamionls(const person& p, int h) { return findAccusedRelative(p, h != 0).relation; }

int checkfamionlsid(const person& p, int h) { return findAccusedRelative(p, h != 0).id; }

bool canfami3(const person& p) {
    if (p.id == dns::kingid() || isfori(p, /*withpos=*/true) || isrebel(p) || isbahufami(p)) return false;
    return !isAboveFamilyPunishment(p.job()) && !isAboveFamilyPunishment(p.pjob) && !isAboveFamilyPunishment(p.mjob);
}

// An unknown `id0` changes nothing, and the old mentor is kept. Otherwise `p` leaves the old
// mentor's `apps` before `ma` is overwritten, as the old id is needed to find that list.
void setma(person& p, int id0, bool isaddlo0) {
    person* mentor = dns::persons.find(id0);
    if (!mentor) return;
    if (p.ma != -1) who(p.ma).apps.remove(p.id);
    mentor->apps.add(p.id);
    p.ma = id0;
    const auto warm = isaddlo0 ? addlo0 : addlo;
    warm(*mentor, p.id, +10, {});
    warm(p, id0, +10, {});
}

// Only the new master's list is written, so a servant who already has a master must go through
// `removemaster` first.
void setmaster(person& p, int id0) {
    if (id0 == -1) return;
    p.master = id0;
    who(id0).employee.add(p.id);
}

void removemaster(person& p) {
    if (p.master != -1) who(p.master).employee.remove(p.id);
    p.master = -1;
}
