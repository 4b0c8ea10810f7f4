/*
 * Makes and breaks the ties between persons: partners, mentors, servants, parents and feelings.
 * Service, apprenticeship and parentage are stored at both ends, as an id on one person and a list
 * on the other, and the helpers for them change both ends together.
 */
#include "families/bonds.h"

#include "characters/love.h"
#include "characters/loyalty.h"
#include "characters/marriage.h"
#include "characters/office_changes.h"
#include "families/barred_kin.h"
#include "offices/holders.h"
#include "state/persons.h"
#include "state/vocabulary.h"

// showhis matters only for a betrothal; breaking a marriage ignores it.
void endMatch(person& p, int eventnum, bool canregret, bool showhis) {
    if (awaitsWedding(p)) {
        breakpremarry(p, eventnum, canregret, showhis);
    } else {
        breakmarry(p, eventnum, canregret);
    }
}

// Returns null when checklive1 rejects the partner's id; otherwise the partner's title has already
// been renewed on return.
person* retitlePartner(const person& p) {
    if (!dns::checklive1(p.par())) return nullptr;
    person& partner = who(p.par());
    setmjob(partner);
    return &partner;
}

void leaveMentor(person& p) {
    if (p.ma != -1) who(p.ma).apps.remove(p.id);
    p.ma = -1;
}

void releaseServant(person& master, person& servant) {
    servant.master = -1;
    master.employee.remove(servant.id);
}

void passServant(person& master, person& servant, person& newMaster) {
    // The release must come first, because it resets servant.master to -1 and would wipe out the
    // new master.
    releaseServant(master, servant);
    servant.master = newMaster.id;
    newMaster.employee.add(servant.id);
}

void changeParents(person& child, int fa, int mo) {
    // The old parents are unlinked while the child's fields still name them.
    for (const int parent : {child.fa, child.mo}) {
        if (parent != -1) who(parent).cds.remove(child.id);
    }
    child.fa = fa;
    child.mo = mo;
    for (const int parent : {fa, mo}) {
        if (parent != -1) who(parent).cds.add(child.id);
    }
}

// The order matters: feelings for the former self are lowered first, and the lowered values are
// then given to the present one. Only the partner's side of the match is cleared.
void giveUpPartner(person& partner, person& formerSelf, person& present) {
    partner.setPar(-1);
    addlove(partner, formerSelf.id, -50);
    addlo(partner, formerSelf.id, -50);
    setloyalty0(partner, present.id, partner.getloyalty(formerSelf.id));
    setlove(partner, present.id, partner.getlove(formerSelf.id));
}

void coolForbiddenLove(person& a, person& b) {
    // Each side is capped on its own: 85 becomes 69, while 40 stays.
    if (a.getlove(b.id) >= 70) setlove(a, b.id, 69);
    if (b.getlove(a.id) >= 70) setlove(b, a.id, 69);
}

Ints barredKin(const person& p, bool isblood) {
    Ints kin = dns::getfamicantlove(p.id, /*ispast=*/false, isblood);
    // The ruler is taken out even when he is kin, so callers never find him among the barred.
    kin.remove(dns::kingid());
    return kin;
}

// The children now name p as birth parent, but the other self's own list is left as it was.
void takeBirthChildren(person& p, const person& otherSelf) {
    for (const int id : otherSelf.cds0.items()) {
        p.cds0.add(id);
        (p.sex() == Sex::male ? who(id).fa0 : who(id).mo0) = p.id;
    }
}
