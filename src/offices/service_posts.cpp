#include "offices/service_posts.h"

#include "base/random.h"
#include "characters/creation.h"
#include "characters/loyalty.h"
#include "characters/marriage.h"
#include "characters/pregnancy.h"
#include "characters/status.h"
#include "families/kin_circles.h"
#include "families/wealth.h"
#include "offices/holders.h"
#include "state/persons.h"
#include "state/vocabulary.h"

namespace {

constexpr std::array entertainerPosts = {Office::musician, Office::singer, Office::dancer};

/// Whether a person could wait on `employer`: poor, idle, of a like age, and no lost member of the same family.
bool suitsAsServant(const person& p, const person& employer, const Ints& family) {
    if (p.job() != Office::none || p.sex() != employer.sex()) return false;
    if (p.age() < 5 || !inRange(p.age(), employer.age() - 3, employer.age() + 2) || dns::checkrich1(p.id)) return false;
    for (const int formerSelf : {p.beforleaveid, p.beforlostid, p.beforlostmemoryid, p.lostmemoryid}) {
        if (family.contains(formerSelf)) return false;
    }
    return !isdefo(p) && !dns::checklive(p.master);
}

/// Only grown entertainers are hired to perform for a host.
bool isFreeToPerform(int id) { return dns::checklive(id, {.check10 = true}) && isAdult(id); }

/// The masterless entertainers of a place who are well enough to be hired.
Ints entertainersForHire(int place) {
    Ints available;
    for (const int post : entertainerPosts) {
        for (const int id : dns::jobp(post)) {
            if (!isFreeToPerform(id)) continue;
            const person& p = who(id);
            if (p.pos == place && p.master == -1 && !p.has(Tag::sick) && !checkpreg(p, /*c20=*/true, /*c3=*/false)) {
                available.push_back(id);
            }
        }
    }
    return available;
}

/// The monks and nuns of a place who are grown, well and in good repute.
Ints clergyAt(int place) {
    Ints clergy;
    for (const int post : {Office::monk, Office::abbot}) {
        for (const int id : dns::jobp(post)) {
            if (!dns::checklive(id)) continue;
            const person& p = who(id);
            if (p.pos == place && ismonk(p) && p.age() >= 20 && !p.has(Tag::sick) &&
                !checkpreg(p, /*c20=*/true, /*c3=*/true) && p.pre() >= 0) {
                clergy.push_back(id);
            }
        }
    }
    return clergy;
}

} // namespace

int dns::getjob3006person(person& p1) {
    const Ints family = getfami(p1.id, /*eney=*/false, /*withpar=*/true, /*withapp=*/false);
    for (const int id : liveperson) {
        if (checklive(id) && suitsAsServant(who(id), p1, family)) return id;
    }
    const int newcomer = creatperson(p1.sex(), Nation::home, p1.age());
    for (const Tag tag : {Tag::scarred, Tag::maimedHand, Tag::lame, Tag::mute, Tag::sick}) who(newcomer).removetag(tag);
    return newcomer;
}

Ints dns::getjob6person(int master, int num) {
    const person& host = who(master);
    Ints troupe;
    for (const int id : host.employee) {
        if (isFreeToPerform(id) && contains(entertainerPosts, who(id).job())) troupe.push_back(id);
    }
    if (troupe.count() >= num) return troupe;
    Ints available = entertainersForHire(host.pos);
    while (troupe.count() < num && !available.empty()) {
        const int index = drawInt(0, available.count());
        troupe.push_back(available[index]);
        available.removeAt(index);
    }
    return troupe;
}

int dns::getjob9person(int id) {
    if (!jobcontain(Office::monk)) return -1;
    person& seeker = who(id);
    const Ints clergy = clergyAt(seeker.pos);
    int chosen = -1;
    int trust = 0;
    for (const int candidate : clergy) {
        if (seeker.getloyalty(candidate) < trust) continue;
        chosen = candidate;
        trust = seeker.getloyalty(candidate);
    }
    if (chosen == -1) return -1;
    if (trust <= 9) chosen = pick(clergy);
    addlo(who(chosen), id, drawInt(0, 15));
    addlo(seeker, chosen, drawInt(0, 20));
    return chosen;
}
