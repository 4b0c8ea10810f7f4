/*
 * Changes one person's office and settles what that does to their loyalty toward whoever made the
 * change. The functions that move a person up or down work out a target code and hand it to
 * `dns::changejob`, which weighs the favour first and then passes the change to the global
 * `changejob`; dismissal for a newcomer goes its own way. Where no suitable post is found, the
 * target is `JobChange::demote`. The predicates at the end read persons and change nothing.
 */
#include "offices/office_changes.h"

#include "base/random.h"
#include "characters/influence.h"
#include "characters/loyalty.h"
#include "characters/office_changes.h"
#include "characters/status.h"
#include "offices/holders.h"
#include "offices/office_table.h"
#include "state/recorder.h"

namespace {

constexpr int lowestLevel = 30;

/// The loyalty that an office is worth; nothing for a code without a row.
int favourOf(int job) {
    const OfficeRow* row = dns::findJobstate(dns::rejobstate(job));
    return row ? row->favour : 0;
}

/// Only someone weaker than the appointer feels the gain or loss of an office as the appointer's doing.
void weighFavour(person& p, int tempjob, const person& appointer) {
    int target = tempjob;
    if (tempjob == JobChange::remove) target = Office::none;
    // A demotion is weighed against the honorary title of the old level: civil office 27 has level
    // 8 and favour 55, the civil title of level 8 has 33, so the change counts -22.
    if (tempjob == JobChange::demote) target = dns::gethj(p.job());
    // A quotient of 0 gives weight 1 and the full difference; from 1 upward the weight is 0 or
    // less and the call passes 0. An appointer whose `eff` is 0 skips the division and gets the
    // full weight.
    const int weight = 1 - (appointer.eff == 0 ? 0 : p.eff / appointer.eff);
    addlo(p, appointer.id, weight >= 1 ? weight * (favourOf(target) - favourOf(p.job())) : 0);
}

/// The first office of a department or province at `level` or, failing that, the nearest lower level that has one.
int firstOfficeFrom(int department, int level) {
    const Ints offices = dns::getalljob(department);
    // From office 120 in the Ministry of Works, level 7, a drop of 2 starts at level 9; no post
    // there has level 9 or 10, so 121 at level 11 is returned.
    for (; level <= lowestLevel; ++level) {
        for (const int office : offices) {
            if (dns::getjobl(office) == level) return office;
        }
    }
    return JobChange::demote;
}

/// The first office of the lowest level that has room, else the last of that level.
int lowestCourtOffice(const Ints& offices) {
    int choice = JobChange::demote;
    for (const int office : offices) {
        const OfficeRow& row = dns::jobstate(office);
        if (row.level != lowestLevel) continue;
        choice = office;
        if (row.capacity == 0 || dns::jobpcount(office) < row.capacity) break;
    }
    return choice;
}

/// Where a person spends the working day; consorts count among the palace's staff.
int workplaceOf(const person& p) { return ishougong(p) ? Department::guards : dns::getjobt(p.job()); }

} // namespace

void dns::changejob(int pid, int tempjob, int ma, int eventnum) {
    person& p = who(pid);
    const int appointer = ma == Appointer::ruler ? kingid() : ma;
    // Must run before the office changes, since it reads the old office from the person.
    if (ma != Appointer::nobody && appointer != -1) weighFavour(p, tempjob, who(appointer));
    ::changejob(p, tempjob, eventnum);
}

int dns::gethj(int job) {
    const OfficeRow* row = findJobstate(rejobstate(job));
    if (!row || !inRange(row->level, 1, lowestLevel)) return Office::none;
    return (isgen(job) ? Office::militaryHonour : Office::civilHonour) + row->level;
}

void dns::downjob(int pid, int downnum, int ma, int eventnum) {
    const int job = who(pid).job();
    const int department = getjobt(job);
    int lower = JobChange::demote;
    if (department < Office::firstArmyCommander) {
        lower = firstOfficeFrom(department, getjobl(job) + downnum);
    } else if (rejobstate(job) < Office::firstArmyCaptain) {
        lower = job + 1;
    }
    changejob(pid, lower, ma, eventnum);
}

void dns::upjob(int pid, int /*downnum*/, int ma, int eventnum) {
    const person& officer = who(pid);
    if (getjobt(officer.job()) < Office::firstArmyCommander) return;
    // Recorded first, while `officer`, a reference, still shows the old post.
    recordUnder(eventnum, Event::promotedInArmy, pid, officer.job(), officer.job() - 1);
    changejob(pid, officer.job() - 1, ma, eventnum);
}

void dns::tocjob(int pid, int ma, int eventnum) {
    const int job = who(pid).job();
    const bool lowest = getjobl(job) == lowestLevel;
    changejob(pid, lowest ? lowestCourtOffice(isgen(job) ? realljob10() : realljob00()) : JobChange::demote, ma,
              eventnum);
}

void dns::topjob(int pid, int prov, int ma, int eventnum) {
    const int post = getjobl(who(pid).job()) == lowestLevel ? Office::provincialClerk : Office::prefect;
    if (prov == -1) prov = drawInt(Place::firstProvince, Place::lastProvince);
    changejob(pid, prov * 100 + post, ma, eventnum);
}

void dns::changejob1(int id, int pid, int eventnum) {
    recordUnder(eventnum, Event::displacedFromOffice, id, pid);
    addlo(who(id), pid, -10, {.canheat = false});
    who(id).setJob(Office::none);
}

void dns::hougongup(int pid, int ma, int eventnum) {
    const int job = who(pid).job();
    // The codes of empress, noble consort and consort must stay adjacent in that order for `- 1`
    // to mean one rank up.
    changejob(pid, oneOf(job, {Office::consort, Office::nobleConsort}) ? job - 1 : JobChange::demote, ma, eventnum);
}

void dns::hougongdown(int pid, int ma, int eventnum) {
    const bool high = oneOf(who(pid).job(), {Office::empress, Office::nobleConsort});
    changejob(pid, high ? Office::consort : JobChange::demote, ma, eventnum);
}

bool dns::issameworkpos(int id1, int id2) {
    const person& first = who(id1);
    const person& second = who(id2);
    if (first.pos != second.pos) return false;
    // Offices outside the departments, provinces and armies give -1, which must not match another
    // -1; their holders count only when the office is the very same.
    return first.job() == second.job() || (workplaceOf(first) != -1 && workplaceOf(first) == workplaceOf(second));
}

bool dns::cansetjob(int id) {
    const person& p = who(id);
    if (p.sex() == Sex::female || p.age() < 15 || isrebel(p) || isfori(p, /*withpos=*/true)) return false;
    if (p.pjob == Office::crownPrince ||
        oneOf(p.job(), {Office::bondservant, Office::convict, Office::palaceDoctor, Office::eunuch, Office::monk,
                        Office::courtPhysician, Office::ruler})) {
        return false;
    }
    return !bahu(p);
}

bool dns::checkwifejob(int id, int type) {
    const person* p = persons.find(id);
    const person* spouse = p ? persons.find(p->par()) : nullptr;
    // `spouse` is set only when `p` was found, so testing it first protects the reads of `p` after
    // it.
    if (!spouse || p->waitm > 0 || !spouse->live) return false;
    const int robe = jobltocloth(getjobl(p->job()));
    switch (type) {
    // Grades 1 to 5 are levels 1 to 14, and grades 6 to 9 are levels 15 to 30; an office outside
    // the ranks gives 0 and fails all three types.
    case 0: return inRange(robe, 1, 5);
    case 1: return robe >= 6;
    case 2: return robe >= 1;
    default: return false;
    }
}
