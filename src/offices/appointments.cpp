#include "offices/appointments.h"

#include "base/random.h"
#include "characters/status.h"
#include "families/most_influential.h"
#include "offices/holders.h"
#include "offices/office_table.h"
#include "state/matching.h"
#include "state/recorder.h"
#include "state/tables.h"

namespace {

/// The young men who wait for a first post, the most influential first.
struct Candidates {
    Ints civil;
    Ints military;
};

/// How one branch of the service fills its offices.
struct Branch {
    int honourBase; ///< its honorary titles, whose holders are recalled first
    int entryLevel; ///< the highest level at which a newcomer may start
    Ints& newcomers;
};

void appoint(int id, int oldOffice, int newOffice) {
    dns::checkhistory(eventList(Event::movesToOffice, id, oldOffice, newOffice));
}

bool seeksOffice(const person& p) {
    return (p.job() == Office::none || isstudent(p, /*with180=*/true)) &&
           canwork(p, /*withage=*/true, /*withjian=*/false) && isworkerfami(p) && !p.has(Tag::sick);
}

bool isSoldier(int id) { return dns::persons.contains(id) && isgen(who(id)); }

/// Calls the candidates to the capital. A soldier's son or pupil is meant for the guards.
Candidates gatherCandidates() {
    Candidates candidates;
    for (const int id : dns::liveperson) {
        if (!dns::checklive(id) || !seeksOffice(who(id)) || id == Cast::informant) continue;
        (isSoldier(who(id).fa) || isSoldier(who(id).ma) ? candidates.military : candidates.civil).push_back(id);
    }
    for (Ints* pool : {&candidates.civil, &candidates.military}) {
        for (const int id : *pool) who(id).pos = Place::capital;
        std::stable_sort(pool->begin(), pool->end(), [](int a, int b) { return who(a).eff > who(b).eff; });
    }
    return candidates;
}

/// The least promising candidate, if he has an art instead of learning, may enter the Hanlin Academy.
void mayAppointArtist(Ints& civil) {
    if (civil.empty() || !chance(0.5F)) return;
    const person& last = who(civil.back());
    if (last.skill(Skill::literature) >= 2 || last.skill(Skill::intrigue) >= 5) return;
    const float music = last.skill(Skill::music);
    const float dance = last.skill(Skill::dance);
    if (music == dance || std::max(music, dance) <= 4) return;
    appoint(last.id, Office::none, music > dance ? Office::hanlinZitherMaster : Office::hanlinDanceMaster);
    civil.pop_back();
}

/// From each rung of a province's county ladder, at most one official climbs to the next.
void promoteInProvinces() {
    for (int province = Place::firstProvince; province <= Place::lastProvince; ++province) {
        for (const int post : {Office::magistrate, Office::deputyMagistrate, Office::countyClerk}) {
            const int office = province * 100 + post;
            for (const int id : dns::holdersOf(office)) {
                if (!dns::checklive(id) || !chance(0.3F)) continue;
                appoint(id, who(id).job(), office - 1);
                break;
            }
        }
    }
}

/// The first holder of an honorary title who can return to office, or -1.
int honoraryHolder(int title) {
    for (const int id : dns::liveperson) {
        if (!dns::checklive(id)) continue;
        const person& p = who(id);
        if (p.job() == title && !p.has(Tag::sick) && !p.has(Flag::movedThisYear)) return id;
    }
    return -1;
}

/// The most influential official of a department who ranks below `level` and has not moved this year, or -1.
int bestJunior(int department, int level) {
    MostInfluential best(0);
    for (const int office : dns::getalljob(department)) {
        if (dns::jobstate(office).level <= level) continue;
        for (const int id : dns::jobp(office)) {
            if (!who(id).has(Flag::movedThisYear)) best.offer(who(id));
        }
    }
    return best.chosen();
}

/// Gives each office of a department that has room one more holder, from the top down.
void fillDepartment(int department, const Branch& branch) {
    for (const int office : dns::getalljob(department)) {
        if (office == Office::premier || dns::jobshort(office) == 0) continue;
        const int level = dns::jobstate(office).level;
        int chosen = honoraryHolder(branch.honourBase + level);
        if (chosen == -1) chosen = bestJunior(department, level);
        if (chosen == -1 && level >= branch.entryLevel && !branch.newcomers.empty()) {
            chosen = branch.newcomers[0];
            branch.newcomers.removeAt(0);
        }
        if (chosen != -1) appoint(chosen, who(chosen).job(), office);
    }
}

} // namespace

void dns::jobplace() {
    Candidates candidates = gatherCandidates();
    mayAppointArtist(candidates.civil);
    promoteInProvinces();
    for (int department = Department::stateAffairs; department <= Department::academy; ++department) {
        fillDepartment(department,
                       {.honourBase = Office::civilHonour, .entryLevel = 25, .newcomers = candidates.civil});
    }
    fillDepartment(Department::guards,
                   {.honourBase = Office::militaryHonour, .entryLevel = 0, .newcomers = candidates.military});
    cjobnum();
}

int dns::jobshort(int k) {
    const int capacity = officeRow(k).capacity;
    const int holders = jobpcount(k);
    if (holders == 0) return 4;
    if (2 * holders < capacity) return 3;
    if (holders < capacity) return 2;
    return capacity == 0 ? 1 : 0;
}
