/*
 * Moves people between offices and keeps the ranks that hang on them in step. changejob sets the
 * new code, then the place, then the holder sets, and a full office pushes out its last holder
 * through dns::changejob1. Titles by marriage are worked out afresh from the spouse, ranks by
 * birth from the parents, and schools from three generations of fathers and the mother.
 * Throughout, -1 stands for a relative who is not there.
 */
#include "characters/office_changes.h"

#include "characters/loyalty.h"
#include "characters/status.h"
#include "families/heads.h"
#include "offices/holders.h"
#include "offices/office_changes.h"
#include "offices/office_table.h"
#include "state/recorder.h"
#include "state/stores.h"
#include "state/tables.h"

using namespace Office;

namespace {

// The old code is read first because setJob overwrites it. A foreign court code leaves no office,
// only the noble rank of its realm in pjob.
void demote(person& p) {
    const int job = p.job();
    if (inRange(job, firstRealmKing, secondRealmKing + 99)) {
        p.setJob(none);
        p.pjob = job < secondRealmKing ? firstRealmNoble : secondRealmNoble;
    } else if (job == firstRebelLeader) {
        p.setJob(firstRebel);
    } else {
        p.setJob(p.pjob == crownPrince ? none : dns::gethj(job));
    }
}

/// The front at which an officer's army is fighting; -1 in peace and for everyone else.
int frontOf(const person& p) {
    if (isinarmy(p, Army::first) && dns::flags[StoryMark::northernWarRunning]) return Place::firstFront;
    return isinarmy(p, Army::second) && dns::flags[StoryMark::westernWarRunning] ? Place::secondFront : -1;
}

/// A move may part someone from a dear partner who cannot follow, or bring the two together.
void notePartingOrReunion(person& p, int oldPlace, int eventnum) {
    if (p.pos == oldPlace || !dns::checklive(p.par()) || p.getloyalty(p.par()) < 31) return;
    const person& partner = who(p.par());
    if (canmove(partner, /*withoutfori=*/true)) return;
    if (partner.pos == oldPlace) {
        recordUnder(eventnum, Event::movesAwayFromPartner, p.pos, partner.id, titled(p));
    } else if (partner.pos == p.pos) {
        recordUnder(eventnum, Event::movesToPartner, p.pos, partner.id, titled(p));
    }
}

void moveToPost(person& p, int eventnum) {
    // At the front the family stays put: neither the note about the partner nor changefamipos is
    // reached.
    if (const int front = frontOf(p); front != -1) {
        p.pos = front;
        return;
    }
    const int oldPlace = p.pos;
    // Provincial codes run in blocks of 100 from governor, one block to a place: governor + 205
    // gives 205 / 100 = place 2.
    const int place = inRange(p.job(), governor, lastProvincial) ? (p.job() - governor) / 100 : Place::capital;
    p.pos = place;
    // Compares places before changefamipos is called, so the partner is still where the move found
    // them.
    notePartingOrReunion(p, oldPlace, eventnum);
    dns::changefamipos(p.id, place, eventnum);
}

/// Enters `p` among the holders of its office; in a full office the last of them has to go.
void takeSeat(const person& p, int eventnum) {
    const int job = p.job();
    const OfficeRow* row = dns::findJobstate(dns::rejobstate(job));
    // A capacity below 1 sets no limit. The newcomer is entered only afterwards, so the one picked
    // to leave is an earlier holder.
    if (row && row->capacity >= 1 && dns::jobpcount(job) >= row->capacity) {
        const int last = dns::rejobp(job, /*isfrist=*/false);
        if (dns::checklive(last)) dns::changejob1(last, p.id, eventnum);
    }
    dns::addHolder(job, p.id);
}

// mjob0 lists the spouse's codes; mjob1 and mjob2 hold the matching titles at the same index. hjob
// is tried first, then the office, then pjob, and only a title through pjob switches to mjob2 when
// the spouse is dead.
int titleThrough(const person& spouse) {
    const auto find = [](int code) {
        return std::find(dns::mjob0.begin(), dns::mjob0.end(), code) - dns::mjob0.begin();
    };
    for (const int code : {spouse.hjob, spouse.job()}) {
        if (contains(dns::mjob0, code)) return dns::mjob1[find(code)];
    }
    if (!contains(dns::mjob0, spouse.pjob)) return none;
    return (spouse.live ? dns::mjob1 : dns::mjob2)[find(spouse.pjob)];
}

bool hasLivingSpouse(const person& p) { return dns::checklive1(p.par()) && p.waitm <= 0; }

/// Schools count from 1, the highest; this is none.
constexpr int noSchool = 4;

int bestLevel(const person& p) {
    return p.hjob == none ? dns::getjobl(p.job()) : std::min(dns::getjobl(p.job()), dns::getjobl(p.hjob));
}

// Levels up to 6 give school 1, 7 to 14 school 2 and 15 to 22 school 3. A title can lift a man
// above that: a marquis of level 20 still brings school 2.
int schoolThroughMan(const person& man) {
    const int level = bestLevel(man);
    if (level <= 6 || man.pjob == housePrince || man.pjob == duke) return 1;
    if (level <= 14 || oneOf(man.pjob, {marquis, earl}) || oneOf(man.hjob, {lifeDuke, lifeMarquis})) return 2;
    return level <= 22 || man.pjob == clansman ? 3 : noSchool;
}

// The best of three generations counts, the great-grandfather by level alone. A father worth
// school 3, a grandfather worth none and a great-grandfather of level 5 give min(3, 4, 2) = 2.
int schoolThroughFathers(const person& father) {
    int school = schoolThroughMan(father);
    if (father.fa == -1) return school;
    const person& grandfather = who(father.fa);
    school = std::min(school, schoolThroughMan(grandfather));
    if (grandfather.fa == -1) return school;
    const int level = bestLevel(who(grandfather.fa));
    return std::min(school, level <= 4 ? 1 : level <= 6 ? 2 : noSchool);
}

int schoolThroughMother(const person& mother) {
    const auto isPrincess = [](int code) {
        return oneOf(code, {royalPrincess, princess, elderPrincess, grandRoyalPrincess, grandPrincess});
    };
    if (isPrincess(mother.pjob) || isPrincess(mother.job()) || oneOf(mother.hjob, {commanderyPrincess, stateLady}))
        return 1;
    if (mother.hjob == countyPrincess || inRange(mother.hjob, commanderyLady, villageMistress)) return 2;
    return mother.pjob == clansman ? 3 : noSchool;
}

} // namespace

void changejob(person& p, int j, int eventnum) {
    // No minor becomes a consort or a favourite, and the music house takes a minor only as a pupil.
    if (!isAdult(p)) {
        // Returns before anything is touched, so the old office and its seat are kept.
        if (oneOf(j, {dowagerConsort, empress, nobleConsort, consort, favourite})) return;
        // The shift keeps the distance from the start of the range, so each entertainer code has
        // its own pupil code.
        if (inRange(j, musician, dancer)) j += musicPupil - musician;
    }
    const int oldJob = p.job();
    if (j == JobChange::demote) {
        demote(p);
    } else if (j != JobChange::keep) {
        p.setJob(j == JobChange::remove ? none : j);
    }
    if (j != JobChange::keep) moveToPost(p, eventnum);
    // The old seat is given up before takeSeat counts the holders. With keep, the person would
    // otherwise count against the capacity of their own office and could push somebody out.
    if (oldJob >= 1) dns::removeHolder(oldJob, p.id);
    if (p.job() >= 1) takeSeat(p, eventnum);
}

void lostjob(person& p, int npcid) {
    // Read before the office is cleared, since the favour to be lost depends on the old code.
    const OfficeRow* row = dns::findJobstate(dns::rejobstate(p.job()));
    p.setJob(none);
    if (npcid != Blame::nobody && row) addlo(p, npcid == Blame::ruler ? dns::kingid() : npcid, -row->favour);
}

bool setmjob(person& p, bool /*onedit*/, bool ispast) {
    const int oldTitle = p.mjob;
    // A waitm above 0 counts as having no spouse and clears the title. A dead spouse still counts,
    // as titleThrough has titles for that case.
    const person* spouse = p.waitm > 0 ? nullptr : dns::personsOf(ispast).find(p.par());
    if (spouse) {
        if ((p.job() == none || isjian(p)) && spouse->job() == merchant) p.setJob(merchant);
        // The partnership must run both ways to make an empress; anyone else whose partner is the
        // ruler goes through titleThrough.
        p.mjob = spouse->job() == ruler && spouse->par() == p.id ? empress : titleThrough(*spouse);
    } else {
        p.mjob = none;
    }
    return p.mjob != oldTitle;
}

int rankFromForeignFather(const person& child, const person& father) {
    const bool son = child.sex() == Sex::male;
    if (father.job() == firstRealmKing) return son ? firstRealmPrince : firstRealmPrincess;
    if (father.job() == secondRealmKing) return son ? secondRealmPrince : secondRealmPrincess;
    return rankFromForeignMother(father);
}

int rankFromForeignMother(const person& mother) {
    const int nation = getfori(mother);
    if (nation == Nation::home) return none;
    return nation == Nation::firstRealm ? firstRealmNoble : secondRealmNoble;
}

bool headsTitledLine(const person& father) {
    const auto isLineTitle = [](int code) {
        return oneOf(code, {crownPrince, prince, housePrince, housePrinceHeir, duke, dukeHeir, marquis, marquisHeir,
                            earl, earlHeir});
    };
    return isLineTitle(father.job()) || isLineTitle(father.pjob);
}

// namels tells which list namel counts in, so both must match: the same number in the other list
// is another name.
bool bearsRoyalName(const person& p) { return p.namel == thePlayer().namel && p.namels == thePlayer().namels; }

void setchildpjob(person& p) {
    if (p.fa == -1 && p.mo == -1) p.pjob = none;
    if (p.fa != -1) {
        const person& father = who(p.fa);
        if (father.job() == merchant) p.setJob(merchant);
        if (father.job() == ruler) {
            p.pjob = p.sex() == Sex::male ? prince : princess;
        } else if (headsTitledLine(father)) {
            // With another family name the child keeps the pjob it had, and the father's foreign
            // rank is not tried.
            if (bearsRoyalName(p)) p.pjob = clansman;
        } else if (const int rank = rankFromForeignFather(p, father); rank != none) {
            p.pjob = rank;
        }
    }
    // Comes last and only fills a gap, so a rank from the father's side wins.
    if (p.mo != -1 && p.pjob == none) p.pjob = rankFromForeignMother(who(p.mo));
}

// Needs a father and an heir's code in pjob. The subtraction turns dukeHeir into duke, and any
// other heir code passed in must lie the same distance above its title. The wife's title is worked
// out afterwards because setmjob reads the new pjob.
void changepjob11(person& p) {
    p.pjob -= dukeHeir - duke;
    const person& father = who(p.fa);
    p.hjob0 = father.hjob0;
    p.hjob1 = father.hjob1;
    if (hasLivingSpouse(p)) setmjob(who(p.par()));
    if (dns::checklive1(father.par())) setmjob(who(father.par()));
    for (const int id : p.cds) {
        person& child = who(id);
        if (child.pjob == none && bearsRoyalName(child)) child.pjob = clansman;
        if (hasLivingSpouse(child) && who(child.par()).pjob == none) who(child.par()).pjob = clansmanSpouse;
    }
}

int schoolOf(const person& p) {
    if (isjian(p) || isfori(p, /*withpos=*/false) || p.sex() == Sex::female || p.job() != none) return 0;
    if (p.fa != -1 && isjian(who(p.fa))) return 0;
    // noSchool is 4, so std::min lets any real school beat it; it becomes 0 only on return.
    int school = p.fa == -1 ? noSchool : schoolThroughFathers(who(p.fa));
    if (p.mo != -1) school = std::min(school, schoolThroughMother(who(p.mo)));
    return school == noSchool ? 0 : school;
}

void setstudent(person& p) {
    const int school = schoolOf(p);
    if (school == 0) return;
    const int enrolment = record(Event::enrolledAsStudent, p.id, school - 1);
    p.setJob(firstGradeStudent + school - 1);
    dns::changefamipos(p.id, Place::capital, enrolment);
}

// Follows the first son in cds at each step and returns the first living one. After a dead son
// only his own children are looked at, not his brothers, so a line that ends there gives -1.
int findking1(int tid) {
    // No line is longer than the world is large; the bound only guards against a loop.
    for (int generation = 0; generation < dns::persons.size(); ++generation) {
        const IntSet& children = who(tid).cds;
        const auto son =
            std::find_if(children.begin(), children.end(), [](int id) { return who(id).sex() == Sex::male; });
        if (son == children.end()) break;
        if (dns::checklive(*son)) return *son;
        tid = *son;
    }
    return -1;
}
