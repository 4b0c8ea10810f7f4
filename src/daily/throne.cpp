// The death of a ruler: a new one is named, and every title of the court moves on by one generation.
#include "daily/succession.h"

#include "characters/creation.h"
#include "characters/office_changes.h"
#include "families/bonds.h"
#include "families/households.h"
#include "state/recorder.h"

namespace {

/// The crown prince, else the first son, else the eldest line of the dynasty; -1 when it has died out.
int heirToThrone(const person& lateRuler) {
    // A separate pass over all children, so that a crown prince listed third still goes before his
    // elder brothers.
    for (const int child : lateRuler.cds) {
        if (dns::checklive(child) && who(child).pjob == Office::crownPrince) return child;
    }
    for (const int child : lateRuler.cds) {
        if (dns::checklive(child) && who(child).sex() == Sex::male) return child;
    }
    return findking1(Cast::dynastyFounder);
}

person& enthroneHeir(const person& lateRuler, int eventnum) {
    int id = heirToThrone(lateRuler);
    if (id != -1) {
        recordUnder(eventnum, Event::heirAscendsThrone, id);
    } else {
        // Reached only when findking1 finds nobody either, so the throne is never left empty.
        id = dns::creatperson(Sex::male, Nation::home, /*age=*/3);
        recordUnder(eventnum, Event::distantHeirEnthroned, id);
    }
    person& heir = who(id);
    heir.setJob(Office::ruler);
    // Clearing the old peerage matters beyond tidiness: retitleLateRulersChildren walks over the
    // heir too, and would turn one still marked as a prince into a clansman.
    heir.pjob = heir.hjob = heir.mjob = Office::none;
    return heir;
}

void retitleWidows(int eventnum) {
    for (const int id : dns::getallwife(/*checkleave=*/false)) {
        person& widow = who(id);
        // An empress carries her title in mjob, a dowager in job, so the one is cleared as the
        // other is set.
        if (widow.mjob == Office::empress) {
            widow.setJob(Office::empressDowager);
            widow.mjob = Office::none;
            recordUnder(eventnum, Event::receivesNewTitle, id, Office::empress, Office::empressDowager);
        } else {
            // Recorded before setJob, since the event names the office she is leaving.
            recordUnder(eventnum, Event::receivesNewTitle, id, widow.job(), Office::dowagerConsort);
            widow.setJob(Office::dowagerConsort);
        }
    }
}

void retitleSisters(const person& lateRuler) {
    // Siblings are reached through the father, so without one there is no list to walk.
    if (lateRuler.fa == -1) return;
    for (const int id : who(lateRuler.fa).cds) {
        if (dns::checklive(id) && id != lateRuler.id && who(id).pjob == Office::elderPrincess)
            who(id).pjob = Office::grandPrincess;
    }
}

void retitleLateRulersChildren(const person& lateRuler, int eventnum) {
    for (const int id : lateRuler.cds.items()) {
        person& child = who(id);
        if (child.pjob == Office::prince) {
            // A prince of another surname loses the title without an event.
            child.pjob = bearsPlayersSurname(child) ? Office::clansman : Office::none;
            if (child.pjob == Office::clansman)
                recordUnder(eventnum, Event::receivesNewTitle, id, Office::prince, Office::clansman);
        }
        if (child.pjob == Office::princess) {
            child.pjob = Office::none;
            child.setJob(Office::elderPrincess);
            recordUnder(eventnum, Event::receivesNewTitle, id, Office::princess, Office::elderPrincess);
        }
        // Comes after the child's own change, so that the partner's title is worked out from the
        // new one.
        retitlePartner(child);
    }
}

void raiseWifeAndMother(const person& heir, int eventnum) {
    if (dns::checklive1(heir.par()) && !awaitsWedding(heir)) {
        person& wife = who(heir.par());
        recordUnder(eventnum, Event::raisedByNewRuler, heir.id, wife.id, Office::empress);
        wife.mjob = Office::empress;
        wife.setJob(Office::none);
    }
    // If she was a lesser consort, retitleWidows has just made her a dowager consort; this raises
    // her above that.
    if (dns::checklive(heir.mo)) {
        person& mother = who(heir.mo);
        recordUnder(eventnum, Event::raisedByNewRuler, heir.id, mother.id, Office::empressDowager);
        mother.setJob(Office::empressDowager);
        mother.pjob = Office::none;
    }
}

void raiseDescendants(const person& heir, int eventnum) {
    for (const int id : heir.cds.items()) {
        person& child = who(id);
        // Skips a dead child together with that child's own children.
        if (!child.live) continue;
        const bool isSon = child.sex() == Sex::male;
        // Tested before pjob is overwritten: the child who was heir to the new ruler's former
        // house becomes crown prince, while the others are titled by sex.
        if (isHouseHeirRank(child.pjob)) {
            child.pjob = Office::crownPrince;
        } else {
            child.pjob = isSon ? Office::prince : Office::princess;
        }
        recordUnder(eventnum, Event::raisedByNewRuler, heir.id, id, child.pjob);
        retitlePartner(child);
        // Grandchildren are raised through sons only.
        if (!isSon) continue;
        for (const int grandchildId : child.cds.items()) {
            person& grandchild = who(grandchildId);
            if (!bearsPlayersSurname(grandchild)) continue;
            recordUnder(eventnum, Event::raisedByNewRuler, heir.id, grandchildId, Office::clansman);
            grandchild.pjob = Office::clansman;
            retitlePartner(grandchild);
        }
    }
}

} // namespace

// Both fields must match. A child made by addp::creatson takes both from the father, so descent in
// the male line keeps the match.
bool bearsPlayersSurname(person& p) { return p.namel == thePlayer().namel && p.namels == thePlayer().namels; }

void passThrone(person& lateRuler, int eventnum) {
    // The order matters. The heir must have shed his old titles before the children are walked,
    // and the widows must be retitled before the new empress and dowager are raised, or the mother
    // could be set back to dowager consort and the new wife treated as a widow.
    const person& heir = enthroneHeir(lateRuler, eventnum);
    retitleWidows(eventnum);
    retitleSisters(lateRuler);
    retitleLateRulersChildren(lateRuler, eventnum);
    raiseWifeAndMother(heir, eventnum);
    raiseDescendants(heir, eventnum);
}
