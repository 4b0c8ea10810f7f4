/*
 * Answers questions about a person's rank, family and freedom to move from the office and title
 * codes they bear. Many checks ask whether a code lies in a range of Office constants, so they
 * rest on how those codes are numbered. Levels run downward, a smaller number being a higher rank,
 * and tjob picks a person's highest code by that measure. The family checks repeat such tests on
 * parents and their elders, and the movement checks add the throne, foreign posts and people close
 * by. Only tjob writes to a person, clearing an office that has no row.
 */
#include "characters/status.h"

#include "characters/love.h"
#include "offices/holders.h"
#include "offices/office_table.h"
#include "offices/throne.h"
#include "state/persons.h"
#include "state/tables.h"

using namespace Office;

namespace {

bool isConsortPost(int job) { return contains(dns::hougongpjob, job); }

bool isEntertainerPost(int job) { return inRange(job, musician, dancer) || inRange(job, musicPupil, dancePupil); }

// Without the first test, someone with no partner would pass as married while nobody is on the
// throne, both ids being -1.
bool isMarriedToRuler(const person& p) { return p.par() != -1 && p.par() == dns::kingid(); }

bool anyCode(const person& p, OfficeClass officeClass) {
    const auto is = [&](int code) { return dns::officeIs(code, officeClass); };
    return is(p.job()) || is(p.pjob) || is(p.mjob) || is(p.hjob);
}

/// A title of the second foreign realm as its twin of the first; any other code as it is.
int asFirstRealm(int code) {
    // The distance between the two kings' codes carries a title over: secondRealmKing + 3 becomes
    // firstRealmKing + 3.
    return inRange(code, secondRealmKing, secondRealmOldQueen) ? code - (secondRealmKing - firstRealmKing) : code;
}

bool isForeignPost(int code) {
    return inRange(code, firstRealmKing, secondRealmOldQueen) &&
           oneOf(asFirstRealm(code), {firstRealmKing, firstRealmHeir, firstRealmGeneral, firstRealmQueen,
                                      firstRealmOfficer, firstRealmRegent, firstRealmOldQueen});
}

bool isForeignKinRank(int code) {
    return oneOf(asFirstRealm(code), {firstRealmPrince, firstRealmPrincess, firstRealmHostage, firstRealmNoble});
}

/// `id` or one of its parents is an officer.
bool isOfficerOrChildOfOne(int id) {
    if (id == -1) return false;
    const person& p = who(id);
    return isofficer(p) || (p.fa != -1 && isofficer(who(p.fa))) || (p.mo != -1 && isofficer(who(p.mo)));
}

/// `isworkerfami0` holds for `id` or for one of the two persons above it along `link`.
bool hasWorkerAlong(int id, int person::*link) {
    // At most three people are asked, id itself being the first.
    for (int step = 0; step < 3 && id != -1; ++step) {
        if (isworkerfami0(who(id))) return true;
        id = who(id).*link;
    }
    return false;
}

// checklive goes first, as callers may pass -1 for a relative who is not there.
bool livesAt(int id, int place) { return dns::checklive(id) && who(id).pos == place; }

} // namespace

// On equal levels the earlier code stays, in the order job, pjob, mjob, hjob: an office of level
// 20 with pjob and mjob both at 12 gives pjob. withoutm leaves out mjob and a consort's own post.
int tjob(person& p, bool withoutm) {
    const OfficeRow* row = dns::findJobstate(dns::rejobstate(p.job()));
    if (!row) p.setJob(none);
    int best = withoutm && isConsortPost(p.job()) ? none : p.job();
    // A missing row has just turned the office into none, so row is read only where it exists.
    int level = best == none ? dns::jobstate(none).level : row->level;
    const auto compare = [&](int code) {
        if (code == none) return;
        const int other = dns::jobstate(code).level;
        if (other >= level) return;
        best = code;
        level = other;
    };
    compare(p.pjob);
    if (!withoutm) compare(p.mjob);
    compare(p.hjob);
    return best;
}

int tjobl(person& p) { return dns::getjobl(tjob(p)); }

bool ispowerful0(person& p) { return dns::officeRow(tjob(p)).level < 40; }

bool ispowerful1(person& p) { return dns::officeRow(tjob(p)).level < 15; }

// A dignity or noble title is enough by itself; an office must lie in one of the ranges and also
// have a level under 15.
bool isofficer(const person& p) {
    if (inRange(p.hjob, firstDignity, lastDignity) || oneOf(p.pjob, {housePrince, duke, marquis, earl})) return true;
    const int job = p.job();
    if (!inRange(job, leftVicePremier, academyHead) && !inRange(job, governor, lastArmy) &&
        !inRange(job, civilHonour, lastHonour)) {
        return false;
    }
    const OfficeRow* row = dns::findJobstate(dns::rejobstate(job));
    return row && row->level < 15;
}

// Reaches two generations up: the person, the parents and the parents' parents.
bool isofficerfami(const person& p) {
    return isofficer(p) || isOfficerOrChildOfOne(p.fa) || isOfficerOrChildOfOne(p.mo);
}

// onlycenter shuts out provincial posts, and withgen lets in army posts and military honours.
// militaryHonour itself counts as civil, since the military range starts one code later.
bool isworker(const person& p, bool withgen, bool onlycenter) {
    const int job = p.job();
    if (inRange(job, governor, lastProvincial)) return !onlycenter;
    if (inRange(job, firstArmyCommander, lastArmy) || inRange(job, militaryHonour + 1, lastHonour)) return withgen;
    return inRange(job, leftVicePremier, collator) || job == academyHead ||
           inRange(job, householdHead, householdAide) || ishanlin(p) || inRange(job, civilHonour, militaryHonour);
}

// Asks about the elders only, not the person's own office. tjobl goes through tjob, so it may
// clear an elder's office that has no row.
bool isworkerfami0(const person& p) {
    for (const int elder : {p.fa, p.ma, p.mo}) {
        if (elder != -1 && tjobl(who(elder)) < 31) return true;
    }
    return false;
}

// isworkerfami0 looks at the elders of whoever it is given, so three steps along a line reach four
// generations up.
bool isworkerfami(const person& p) {
    return isworkerfami0(p) || hasWorkerAlong(p.fa, &person::fa) || hasWorkerAlong(p.mo, &person::ma) ||
           hasWorkerAlong(p.ma, &person::ma);
}

bool canwork(const person& p, bool withage, bool withjian) {
    const int job = p.job();
    if ((withage && p.age() <= 15) || p.has(Flag::barredFromOffice) || p.sex() == Sex::female) return false;
    if (job == regent || job == eunuch || inRange(job, householdHead, householdAide)) return false;
    if (inRange(job, courtPhysician, curioDealer)) return false;
    if (isfori(p, /*withpos=*/false) || isrebel(p) || ishougong(p) || ismonk(p)) return false;
    // withjian lifts only this last bar; those above hold either way.
    return withjian || !isjian(p);
}

bool isgen(const person& p) { return dns::isgen(p.job()); }

bool isinarmy(const person& p, int army) {
    if (army != 0 && army != 1) return false;
    const int commander = army == 0 ? firstArmyCommander : secondArmyCommander;
    // Each army owns the block of 100 codes that starts with its commander.
    return inRange(p.job(), commander, commander + 99);
}

int iscishi(const person& p) {
    // Only codes ending in 00 count. Within the range, governor + 300 gives place 3, the same
    // reckoning as in moveToPost; anyone else gives -1.
    return inRange(p.job(), firstGovernor, lastGovernor) && p.job() % 100 == 0 ? (p.job() - governor) / 100 : -1;
}

bool ishanlin(const person& p) { return inRange(p.job(), hanlinScholar, hanlinDanceMaster); }

bool isstudent(const person& p, bool with180) {
    return inRange(p.job(), firstGradeStudent, thirdGradeStudent) || (with180 && p.job() == disciple);
}

bool isdoc(const person& p) { return oneOf(p.job(), {palaceDoctor, doctor, courtPhysician}); }

bool ismonk(const person& p) { return p.job() == monk || p.job() == abbot; }

bool isrebel(const person& p) { return oneOf(p.job(), {firstRebelLeader, firstRebel, secondRebelLeader, secondRebel}); }

bool isemployee(const person& p) { return p.job() == palaceMaid || p.job() == servant; }

bool isjian(const person& p, bool onlysinger, bool checkmasterhid) {
    // Comes before the other tests, so with checkmasterhid set nobody whose master is the player
    // is counted, entertainers included.
    if (checkmasterhid && p.master == Cast::player) return false;
    if (isEntertainerPost(p.job())) return true;
    // Beyond entertainers, negative codes in job or pjob count too, and so do servants, unless
    // onlysinger is set.
    return !onlysinger && (p.job() < 0 || p.pjob < 0 || p.job() == servant);
}

bool isqingyinfang(const person& p) {
    return isEntertainerPost(p.job()) && (p.master == -1 || who(p.master).job() == musicHouseMaster);
}

bool ishougong(const person& p, bool onlywife) {
    if (onlywife && !isMarriedToRuler(p)) return false;
    // The second test takes in an empress by marriage whose own office is not a consort's post.
    return isConsortPost(p.job()) || p.mjob == empress;
}

bool ishougong1(const person& p) { return contains(dns::hougongpjob1, p.job()) || contains(dns::hougongpjob1, p.pjob); }

bool inhougong(const person& p, bool withjob5) {
    return p.job() == palaceMaid || (withjob5 && p.job() == eunuch) || ishougong(p);
}

// Each seat is asked only while those before it gave -1, so a consort is sent to the noble consort
// only when no dowager or empress was found. -1 means nobody stands higher.
int gethigherhougong(const person& p) {
    int higher = dns::rejobp(empressDowager);
    if (higher == -1) higher = dns::rejobp(dowagerConsort);
    if (higher == -1 && p.job() >= nobleConsort) higher = dns::rejobp(empress);
    if (higher == -1 && p.job() == consort) higher = dns::rejobp(nobleConsort);
    return higher;
}

bool isro0(const person& p) { return anyCode(p, OfficeClass::imperialFamily); }

bool isro(const person& p) { return !ishougong(p) && !isro0(p) && anyCode(p, OfficeClass::nobility); }

// Looks at job and pjob in a block of 100 from each king's code. A title by marriage does not
// count here, though it does in isfori.
int getfori(const person& p) {
    const auto servesRealm = [&](int king) {
        return inRange(p.job(), king, king + 99) || inRange(p.pjob, king, king + 99);
    };
    if (servesRealm(firstRealmKing)) return Nation::firstRealm;
    return servesRealm(secondRealmKing) ? Nation::secondRealm : Nation::home;
}

bool isfori(const person& p, bool withpos) {
    if (isForeignPost(p.job()) || isForeignPost(p.pjob) || isForeignPost(p.mjob)) return true;
    // A rank by birth alone stops counting for the ruler's spouse and, with withpos, for someone
    // staying in the capital. The posts above count in either case.
    return isForeignKinRank(p.pjob) && !isMarriedToRuler(p) && !(withpos && p.pos == Place::capital);
}

bool canact1(const person& p) { return !oneOf(p.job(), {outcast, eunuch, merchant, captive}) && !isrebel(p); }

// The flag blocks titles only as long as cancontrlking holds.
bool cancefeng(const person& p) { return !(p.has(Flag::titleBlocked) && dns::cancontrlking(/*withmo=*/true)); }

// A front and its realm count as one place, whichever of the two the person is in: firstFront
// matches firstRealm, but not secondRealm.
bool pose0(const person& p, int tpos) {
    const auto straddle = [&](int front, int realm) {
        return (p.pos == front && tpos == realm) || (p.pos == realm && tpos == front);
    };
    return p.pos == tpos || straddle(Place::firstFront, Place::firstRealm) ||
           straddle(Place::secondFront, Place::secondRealm);
}

bool pose(const person& p, const person& other) { return pose0(p, other.pos); }

// Lists the codes that leave their bearer free; a code not found here ties them down. none lies in
// the first range, so an empty field does not hinder.
bool canmove0(int job0, bool withoutfori) {
    if (inRange(job0, outcast, none) || inRange(job0, musician, monk) || inRange(job0, princess, clansmanSpouse))
        return true;
    if (inRange(job0, civilHonour + 3, lastHonour) || inRange(job0, commanderyPrincess, earlWidow)) return true;
    if (oneOf(job0, {doctor, courtPhysician, merchant, captive, firstRebel, secondRebel, farForeigner})) return true;
    const int foreign = asFirstRealm(job0);
    if (oneOf(foreign, {firstRealmPrince, firstRealmPrincess, firstRealmNoble})) return true;
    return !withoutfori &&
           (oneOf(foreign, {firstRealmKing, firstRealmGeneral, firstRealmQueen}) || job0 == secondRealmHeir);
}

bool canmove(const person& p, bool withoutfori) {
    // All three codes have to be free, so a single tying title is enough to keep the person where
    // they are.
    return p.id != dns::kingid() && !isfori(p, /*withpos=*/false) && canmove0(p.job(), withoutfori) &&
           canmove0(p.pjob, withoutfori) && canmove0(p.mjob, withoutfori);
}

// A living partner, parent or beloved in the same place holds the person back. A child there does
// so only when unable to move.
bool canmovewithfami(const person& p) {
    if (!canmove(p, /*withoutfori=*/true)) return false;
    if (livesAt(p.par(), p.pos) || livesAt(p.fa, p.pos) || livesAt(p.mo, p.pos)) return false;
    for (const int child : p.cds) {
        if (livesAt(child, p.pos) && !canmove(who(child), /*withoutfori=*/true)) return false;
    }
    return !livesAt(findlove(p), p.pos);
}

// Returns the first fitting employee who lives in the same place, or -1. Palace maids fit only
// when only3006 is false.
int get3006(const person& p, bool only3006) {
    for (const int id : p.employee) {
        if (!livesAt(id, p.pos)) continue;
        if (who(id).job() == servant || (!only3006 && who(id).job() == palaceMaid)) return id;
    }
    return -1;
}
