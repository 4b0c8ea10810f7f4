/*
 * Builds the lists of offices, ranks and dignities to choose from, and gives out offices and
 * inherited ranks. setjobs fills the three lists in order of getjobl; setjob walks the first of
 * them, so that list has to be filled beforehand. It clears a band of offices, sorts the men
 * without one by influence and fills vacant seats from the top. setpjob and getmjob each work on a
 * single character and renew a stored field.
 */
#include "editor/model/office_lists.h"

#include "base/log.h"
#include "characters/influence.h"
#include "characters/office_changes.h"
#include "characters/status.h"
#include "editor/model/generations.h"
#include "offices/holders.h"
#include "offices/office_table.h"
#include "offices/titles.h"
#include "state/persons.h"
#include "state/tables.h"

using namespace Office;

namespace addp {
namespace {

void addRange(Ints& list, int first, int last) {
    for (int code = first; code <= last; ++code) list.push_back(code);
}

void add(Ints& list, std::initializer_list<int> codes) { list.append(codes); }

// A smaller getjobl stands higher, so the sort is ascending. Being stable, it leaves codes of one
// level in the order in which they were listed.
Ints highestFirst(Ints codes) {
    std::stable_sort(codes.begin(), codes.end(), [](int a, int b) { return dns::getjobl(a) < dns::getjobl(b); });
    return codes;
}

Ints offeredOffices() {
    Ints codes;
    addRange(codes, outcast, lastDepartmentOffice);
    add(codes, {graduate, disciple});
    addRange(codes, academyHead, householdAide);
    addRange(codes, regent, hanlinDanceMaster);
    for (int province = Place::firstProvince; province <= Place::lastProvince; ++province) {
        const int block = 100 * province;
        addRange(codes, block + governor, block + provincialMarshal);
        codes.push_back(block + provincialClerk);
        addRange(codes, block + prefect - 4, block + countyClerk);
    }
    // The two armies are listed post by post, not one after the other, and equal levels keep that
    // order in the sorted list.
    for (int post = 0; post < 4; ++post) add(codes, {firstArmyCommander + post, secondArmyCommander + post});
    add(codes, {courtPhysician, merchant, servant});
    addRange(codes, captive, dancePupil);
    add(codes, {firstRebelLeader, firstRebel, secondRebelLeader, secondRebel});
    add(codes,
        {firstRealmKing, firstRealmHeir, firstRealmGeneral, secondRealmKing, secondRealmHeir, secondRealmGeneral});
    add(codes, {firstRealmOfficer, firstRealmRegent, secondRealmOfficer, secondRealmRegent});
    add(codes, {royalPrincess, empressDowager, dowagerConsort, ruler, nobleConsort, consort, elderPrincess,
                grandRoyalPrincess});
    return codes;
}

Ints offeredRanks() {
    Ints codes = {none};
    addRange(codes, grandTutor, collator);
    add(codes, {firstRealmPrince, firstRealmPrincess, firstRealmHostage, firstRealmNoble});
    add(codes, {secondRealmPrince, secondRealmPrincess, secondRealmHostage, secondRealmNoble});
    add(codes, {farForeigner, firstRealmOldQueen, secondRealmOldQueen});
    add(codes, {crownPrince, prince, princess, clansman, disownedPrince, disownedPrincess, grandPrincess});
    add(codes, {housePrince, housePrinceHeir, duke, dukeHeir, marquis, marquisHeir, earl, earlHeir});
    return codes;
}

Ints offeredDignities() {
    Ints codes = {none};
    addRange(codes, firstDignity, favourite);
    addRange(codes, commanderyPrincess, lifeMarquis);
    return codes;
}

bool isOfWorkingGeneration(const person& p) {
    // regen comes last because it fails on a broken family tree; this way it is asked only about
    // living men of 20 or more. The bound shuts out generations 0 and 1.
    return p.live && p.age() >= 20 && p.sex() == Sex::male && regen(p.id) >= 2;
}

/// The story cast from the informant on, and the princess's two teachers, keep their posts.
bool keepsPost(const person& p) {
    return p.id >= Cast::informant || p.id == Cast::zitherMaster || p.id == Cast::danceMaster ||
           isfori(p, /*withpos=*/false);
}

Ints rankCandidates() {
    Ints candidates;
    for (person& p : dns::persons) {
        if (p.job() != none || !isOfWorkingGeneration(p)) continue;
        reseteff(p);
        candidates.push_back(p.id);
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](int a, int b) { return who(a).eff > who(b).eff; });
    return candidates;
}

} // namespace

void setjobs() {
    jobs = highestFirst(offeredOffices());
    pjobs = highestFirst(offeredRanks());
    hjobs = highestFirst(offeredDignities());
}

bool isGeneratedOffice(int code) {
    return inRange(code, highCourtHead, lastDepartmentOffice) ||
           (inRange(code, rightVicePremier, lastCensor) && inRange(dns::getjobl(code), 5, 30));
}

void setjob() {
    traceLine("setjob");
    for (person& p : dns::persons) {
        // Levels 5 and 6 can be filled below but are not cleared here, so their holders stay and
        // only empty seats there are given out.
        if (inRange(dns::getjobl(p.job()), 7, 30) && !keepsPost(p) && isOfWorkingGeneration(p)) p.setJob(none);
    }
    // Holders are counted among the living, and influence rests on the supporters' offices: both must be up to date.
    dns::cliveperson();
    const Ints candidates = rankCandidates();
    traceLine(std::to_string(candidates.size()));
    auto next = candidates.begin();
    for (const int code : jobs) {
        if (!isGeneratedOffice(code)) continue;
        // Holders are counted once, before a seat is filled: a capacity of 3 with 1 holder gives
        // two turns, and a full office none. Seats left when the candidates run out stay empty.
        for (int seats = dns::officeRow(code).capacity - dns::jobpcount(code); seats > 0 && next != candidates.end();
             --seats) {
            traceLine(std::to_string(*next));
            who(*next++).setJob(code);
        }
    }
}

void setpjob(person& p0) {
    if (p0.pjob != none && p0.pjob != clansman) return;
    // Resetting first lets a clansman who no longer qualifies lose the rank; other ranks have
    // already returned above untouched.
    p0.pjob = none;
    const bool titledFather = p0.fa != -1 && headsTitledLine(who(p0.fa));
    if (titledFather) {
        traceLine(std::to_string(p0.id));
        if (bearsRoyalName(p0)) p0.pjob = clansman;
    } else if (p0.fa != -1) {
        p0.pjob = rankFromForeignFather(p0, who(p0.fa));
    }
    // The mother counts only while the father's side has given no rank, which includes a titled
    // father whose child does not bear the royal name.
    if (p0.mo != -1 && p0.pjob == none) p0.pjob = rankFromForeignMother(who(p0.mo));
    if (p0.pjob != none && p0.pjob != clansman) traceLine(std::to_string(p0.id));
}

std::string getmjob(int id) {
    person& p = who(id);
    // Has to run before `mjob` is read, so asking for this text also renews the field in the
    // character's record.
    setmjob(p, /*onedit=*/true);
    return dns::rejobs(dns::jobtoi0(p.mjob, p));
}

} // namespace addp
