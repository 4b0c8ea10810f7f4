/*
 * Works out who brings a birthday present, how it changes the recipient's feelings and how it is
 * recorded. The spouse comes first, then admirers, then flatterers; each giver goes on a shared
 * list, which is checked before a flatterer is let in, so nobody already on it gives again as a
 * flatterer. The advance notice is a separate date comparison.
 */
#include "characters/birthdays.h"

#include "base/random.h"
#include "characters/influence.h"
#include "characters/love.h"
#include "characters/loyalty.h"
#include "characters/status.h"
#include "families/kin_circles.h"
#include "offices/holders.h"
#include "offices/trials.h"
#include "state/calendar.h"
#include "state/recorder.h"

namespace {

/// How a gift arrives.
namespace Manner {
constexpr int inPerson = 0, unwelcome = 1, sent = 2, fromSpouse = 3;
}

int mannerOf(const person& giver, const person& p) {
    const bool canCall = giver.pos == p.pos && inhougong(giver, /*withjob5=*/true) == inhougong(p, /*withjob5=*/true) &&
                         giver.jailtime() < dns::time();
    if (!canCall) return Manner::sent;
    // Reached only by a giver who can call, so a disliked giver elsewhere still counts as sent.
    // Loyalty 0 gives inPerson, -1 gives unwelcome.
    return p.getloyalty(giver.id) < 0 ? Manner::unwelcome : Manner::inPerson;
}

void recordGift(person& giver, person& p, int manner) {
    record(Event::birthdayPresent, titled(giver), titled(p), manner, giver.pos);
}

void beTouchedBy(person& p, int giver) {
    addlo(p, giver, drawInt(0, 6));
    addlove(p, giver, drawInt(0, 10), {.lovecover = false});
}

void receiveFlatterers(person& p, const Ints& family, Ints& givers) {
    for (const auto& [id, loyalty] : IntMap(p.reloyalty)) {
        if (loyalty <= 0 || !dns::checklive(id, {.check10 = true})) continue;
        person& giver = who(id);
        if (giver.age() < 6 || id == dns::kingid() || givers.contains(id) || family.contains(giver.beforleaveid))
            continue;
        // A flatterer needs either a one-in-ten draw or checkonls(), and must not be family.
        if ((!chance(0.1F) && !dns::checkonls(id, /*h=*/false)) || family.contains(id)) continue;
        addlo(p, id, drawInt(0, 3));
        givers.push_back(id);
        recordGift(giver, p, mannerOf(giver, p));
    }
}

} // namespace

bool prebirth(const person& p) {
    if (p.birthd > 10) return dns::eday == p.birthd - 10 && dns::emon == p.birthm;
    const int month = p.birthm == 1 ? 12 : p.birthm - 1;
    // For a birthday on day 4 of month 3, the notice falls in month 2: if that has 30 days, 4 - 10
    // + 30 gives day 24.
    return dns::emon == month && dns::eday == p.birthd - 10 + at(dns::montime, month - 1);
}

void birthgift(person& p) {
    if (p.id == dns::kingid()) return;
    const Ints family = dns::getfami3(p.id);
    Ints givers;
    if (dns::checklive(p.par()) && p.waitm < dns::time()) {
        person& spouse = who(p.par());
        if (spouse.getlove(p.id) > 50 && spouse.getloyalty(p.id) > 50) {
            recordGift(spouse, p, Manner::fromSpouse);
            beTouchedBy(p, spouse.id);
            givers.push_back(spouse.id);
        }
    }
    for (const auto& [id, love] : IntMap(p.relove)) {
        // An admirer's gift is a lover's token, so it passes only between adults.
        if (love < 70 || !dns::checklive(id) || !bothAdults(p, id) || family.contains(id)) continue;
        givers.push_back(id);
        beTouchedBy(p, id);
        recordGift(who(id), p, mannerOf(who(id), p));
    }
    // bahu() holds only for one of the two mightiest who outweighs the ruler and whose loyalty to
    // that ruler is below 70.
    if (bahu(p)) receiveFlatterers(p, family, givers);
}
