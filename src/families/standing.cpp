/*
 * Passes a surname and home down through the children who bore the old one, tells from a person's
 * fields whether there is a hidden past, records a quashed case, and tests for lack of standing.
 * The tests build on one another: `checkcanjian0` judges one person, `isLowbornLine` repeats it up
 * the ancestry, and `checkcanjian` adds the partner and the children.
 */
#include "families/standing.h"

#include <algorithm>
#include <utility>

#include "characters/status.h"
#include "offices/petitions.h"
#include "state/matching.h"
#include "state/plans.h"
#include "state/recorder.h"

namespace {

/// Whether the person and this many generations of ancestors are all without standing.
bool isLowbornLine(int id, int generations) {
    const person* p = dns::persons.find(id);
    // A parent without a record ends the climb and counts as without standing. With 3 generations
    // at most 1 + 2 + 4 + 8 = 15 people are tested.
    if (!p) return true;
    if (!dns::checkcanjian0(id)) return false;
    return generations == 0 || (isLowbornLine(p->fa, generations - 1) && isLowbornLine(p->mo, generations - 1));
}

} // namespace

void changelastname(person& p, int pid) {
    const person& other = who(pid);
    changelastname0(p, other.namel, other.namels, other.prov, other.pos);
}

void changelastname0(person& p, int pnamel, bool pnamels, int pprov, int ppos) {
    // The old values are kept for comparing the children, as `p` bears the new ones from here on.
    // A child who differs in any of the three is passed over, and the descent stops there.
    const int oldName = std::exchange(p.namel, pnamel);
    const bool wasCustom = std::exchange(p.namels, pnamels);
    const int oldProvince = std::exchange(p.prov, pprov);
    // Only the place depends on `canmove`; name and province change in any case.
    if (canmove(p, /*withoutfori=*/true)) p.pos = ppos;
    for (const int id : p.cds) {
        if (!dns::checklive(id)) continue;
        person& child = who(id);
        if (child.namel == oldName && child.namels == wasCustom && child.prov == oldProvince)
            changelastname0(child, pnamel, pnamels, pprov, ppos);
    }
}

bool isdidsave(person& p) {
    if (p.ben != -1 || p.fakeben != -1) return true;
    return std::ranges::any_of(dns::liveperson, [&p](int id) { return who(id).didsave.contains(p.id); });
}

bool isdidlost(person& p) {
    return p.nid != -1 || p.beforleaveid != -1 || p.beforlostid != -1 || p.beforlostmemoryid != -1 || p.changeid != -1;
}

namespace dns {

void bahudestorycase(int bahuid, int i, int p, int eventnum) {
    const Ints& lawsuit = at(at(cases, i), p);
    const int accuser = lawsuit[CaseCell::accuser], third = lawsuit[CaseCell::third];
    checkhistory(
        eventList(Event::caseQuashed, titled(bahuid), i, lawsuit[CaseCell::offence],
                  persons.contains(accuser) ? titled(accuser) : Titled{0, accuser}, titled(lawsuit[CaseCell::accused]),
                  third >= 1 ? titled(third) : Titled{0, 0}, lawsuit[CaseCell::court], p),
        eventnum);
}

bool checkcanjian0(int id) {
    const person* p = persons.find(id);
    return !p || (p->hjob == Office::none && p->mjob == Office::none && p->pjob == Office::none &&
                  (p->job() == Office::none || isjian(*p)));
}

bool checkcanjian1(int id) { return isLowbornLine(id, 3); }

bool checkcanjian(int id) {
    const person* p = persons.find(id);
    // Unlike the two narrower tests, this one fails for an id without a record.
    return p && checkcanjian1(id) && checkcanjian1(p->par()) &&
           std::all_of(p->cds.begin(), p->cds.end(), checkcanjian0);
}

} // namespace dns
