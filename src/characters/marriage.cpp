#include "characters/marriage.h"

#include "characters/love.h"
#include "characters/office_changes.h"
#include "characters/pregnancy.h"
#include "characters/status.h"
#include "offices/holders.h"
#include "state/recorder.h"
#include "state/tables.h"

namespace {

bool isFreeToElope(person& p) {
    if (p.age() < 20 || contains(dns::cantelop, p.id) || (p.id == Cast::chancellorDaughter && !p.has(Tag::awakened)))
        return false;
    if (inhougong(p, /*withjob5=*/false) || ispowerful0(p) || isfori(p, /*withpos=*/true) || isrebel(p)) return false;
    return p.beforleaveid == -1 && p.beforlostmemoryid == -1 && p.beforlostid == -1 && p.nid == -1;
}

/// Someone who did not love the other may find, once it is over, that they do. Nobody does so twice.
bool mayRegret(person& p, const person& other, int event, int love, int eventnum) {
    if (p.isPlayer() || !dns::checklive(p.id) || !dns::checklive(other.id) || p.getlove(other.id) > 69) return false;
    if (p.has(Tag::awakened) || p.cha() != 1 || p.has(Flag::regrettedBreak) || inRange(p.blacknum, 10, 80))
        return false;
    if (!checkfallin0(p, other.id)) return false;
    recordUnder(eventnum, event, p.id);
    addlove(p, other.id, love);
    p.addflag(Flag::regrettedBreak);
    return true;
}

/// The living partner, now remembered on both sides as a former one; null when there is nobody to part from.
person* beginParting(person& p) {
    person* partner = dns::persons.find(p.par());
    if (!partner) p.setPar(-1);
    if (!partner || !partner->live) return nullptr;
    p.didwife.add(partner->id);
    partner->didwife.add(p.id);
    return partner;
}

void unlink(person& p, person& partner) {
    p.setPar(-1);
    if (partner.par() == p.id) partner.setPar(-1);
}

/// An unborn child keeps its father when the marriage ends, whichever side ends it; otherwise the mother would be left
/// with neither partner nor father at the birth and lose it. A child by another man keeps the father it has.
void rememberFather(person& mother, const person& husband) {
    if (checkpreg(mother, /*c20=*/false, /*c3=*/true) && mother.par0 == -1) mother.par0 = husband.id;
}

} // namespace

bool ismarried(const person& p, bool withpre) {
    if (inRange(p.job(), Office::empressDowager, Office::ruler) || p.job() == Office::favourite) return true;
    return (p.waitm < 1 || withpre) && dns::checklive1(p.par());
}

// Nobody under 18 is betrothed, whatever the caller asks, so the age is always tested.
bool canmarry(const person& p, bool /*withage*/) {
    if (!isAdult(p) || ishougong(p) || dns::checklive1(p.par())) return false;
    return !oneOf(p.job(), {Office::monk, Office::palaceMaid, Office::eunuch, Office::favourite, Office::regent});
}

bool canpropose(const person& p) {
    return !p.has(Flag::refusedThisYear) && !p.has(Flag::refusedLastYear) && !p.has(Flag::refusedTwoYearsAgo);
}

bool isdefo(const person& p) {
    return p.has(Tag::scarred) || p.has(Tag::maimedHand) || p.has(Tag::lame) || p.has(Tag::mute);
}

bool checkcanelop(const person& p, int id0) {
    person& other = who(id0);
    if (p.getlove(id0) != 100 || other.getlove(p.id) != 100) return false;
    if (p.has(Flag::elopementStopped) && other.has(Flag::elopementStopped)) return false;
    return isFreeToElope(who(p.id)) && isFreeToElope(other);
}

bool breakpremarry(person& p, int eventnum, bool canregret, bool showhis) {
    person* partner = beginParting(p);
    if (!partner) return false;
    unlink(p, *partner);
    swallow("broken betrothal", [&] {
        if (showhis) recordUnder(eventnum, Event::betrothalBroken, titled(p), titled(*partner));
        if (canregret && !mayRegret(p, *partner, Event::regretsBrokenBetrothal, +50, eventnum)) {
            mayRegret(*partner, p, Event::regretsBrokenBetrothal, +50, eventnum);
        }
    });
    return true;
}

bool breakmarry(person& p, int eventnum, bool canregret) {
    person* spouse = beginParting(p);
    if (!spouse) return false;
    rememberFather(p, *spouse);
    rememberFather(*spouse, p);
    if (canregret && spouse->id != dns::kingid()) {
        mayRegret(p, *spouse, Event::regretsDivorce, +70, eventnum);
        mayRegret(*spouse, p, Event::regretsDivorce, +70, eventnum);
    }
    unlink(p, *spouse);
    setmjob(p);
    setmjob(*spouse);
    dns::cjobnum();
    return true;
}
