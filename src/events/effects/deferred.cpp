// What becomes of the missing. Going missing only queues a deferred event; a few slots later the tick settles it here.
#include "characters/creation.h"
#include "events/acthistory.h"
#include "events/effects/steps.h"
#include "families/wealth.h"

namespace effects {
namespace {

/// The cells of an entry of the deferred queue.
constexpr int typeCell = 2, personCell = 4;

/// The youngest who can search the hills for someone lost and lead them home.
constexpr int youngestSearcher = 12;

/// Records that `missing` comes home, with `finder` when that person could help: a child cannot, and the lost one finds
/// the way alone.
void comeBack(int missing, int finder, bool helped, int offset, int parent) {
    if (helped && who(finder).age() >= youngestSearcher) {
        recordUnder(parent, Event::missingBroughtBack + offset, titled(missing), titled(finder));
    } else {
        recordUnder(parent, Event::missingWalksHome + offset, titled(missing), 0, finder);
    }
}

/// Someone missing is found by whoever was foretold to, or by a passer-by, or else walks home.
void endSearch(int missing, int parent) {
    int key = dns::checkhistory0(eventList(Event::missingBroughtBack, 0, missing));
    if (key == -1) key = dns::checkhistory0(eventList(Event::missingWalksHome, 0, missing));
    const int place = who(missing).pos;
    if (key != -1) {
        const int finder = planArg(key, 5);
        const int offset = dns::setprehiend(key);
        comeBack(missing, finder, isFree(finder) && who(finder).pos == place, offset, parent);
        return;
    }
    const bool settled = place <= Place::lastProvince || place == Place::firstRealm || place == Place::secondRealm;
    const Ints nearby = residentsOf(settled ? place : Place::capital);
    // With nobody listed at the place there is nobody to find them, and they come home alone rather than stay lost.
    const int finder = nearby.empty() ? -1 : pick(nearby);
    comeBack(missing, finder, finder != missing && isFree(finder), 0, parent);
}

/// Those at the place of someone swept away who would help.
Ints possibleRescuers(int missing) {
    Ints rescuers;
    for (const int id : residentsOf(who(missing).pos)) {
        if (mayShelter(id) && loyaltyOf(id, missing) >= 0) rescuers.push_back(id);
    }
    return rescuers;
}

bool areAcquainted(int one, int other) { return loyaltyOf(one, other) != 0 || loyaltyOf(other, one) != 0; }

/// The rescue that the past life foretold, by someone else if need be. False when there is none or nobody can.
bool rescueAsForetold(int missing, int parent) {
    const int key = dns::checkhistory0(eventList(Event::foundAndRescued, 0, 0, 0, 0, missing));
    if (key == -1) return false;
    const int scene = planArg(key, 4);
    int rescuer = planArg(key, 3), unseen = planArg(key, 7);
    const int offset = dns::setprehiend(key);
    if (isFree(rescuer) && who(rescuer).pos == who(missing).pos && who(rescuer).age() >= 10 &&
        loyaltyOf(rescuer, missing) >= 0) {
        if (areAcquainted(missing, rescuer)) unseen = 0;
    } else {
        const Ints others = possibleRescuers(missing);
        if (others.empty()) return false;
        rescuer = pick(others);
    }
    unmark(missing, Flag::fateUnknown);
    recordUnder(parent, Event::foundAndRescued + offset, titled(rescuer), scene, titled(missing), unseen);
    return true;
}

/// The loss of memory that the past life foretold. False when there is none.
bool vanishAsForetold(int missing, int parent) {
    const int key = dns::checkhistory0(eventList(Event::vanishesWithoutMemory, missing));
    if (key == -1) return false;
    int newSelf = planArg(key, 3);
    const int offset = dns::setprehiend(key);
    if (dns::persons.contains(newSelf)) newSelf = dns::getapersonid();
    dns::persons.create(newSelf);
    recordUnder(parent, Event::vanishesWithoutMemory + offset, missing, newSelf);
    return true;
}

/// Someone nearby may come to the rescue; the marshal's son has a fate of his own.
bool rescueByChance(int missing, int parent) {
    const Ints rescuers = possibleRescuers(missing);
    if (rescuers.empty() || !chance(0.7f)) return false;
    const int rescuer = pick(rescuers);
    if (missing == Cast::marshalSon) return false;
    int scene = drawInt(1, 7);
    if (!dns::checkrich1(missing)) scene = drawInt(1, 4);
    const int unseen = areAcquainted(missing, rescuer) ? 0 : drawInt(1, 4);
    recordUnder(parent, Event::foundAndRescued, titled(rescuer), scene, titled(missing), unseen);
    unmark(missing, Flag::fateUnknown);
    return true;
}

/// Someone swept away is rescued, or lives on as another.
void settleFate(int missing, int parent) {
    if (rescueAsForetold(missing, parent) || vanishAsForetold(missing, parent) || rescueByChance(missing, parent))
        return;
    const int newSelf = dns::getapersonid(/*save=*/true);
    dns::persons.create(newSelf);
    who(missing).nid = newSelf;
    recordUnder(parent, Event::vanishesWithoutMemory, missing, newSelf);
}

} // namespace
} // namespace effects

void acthistory::tohappen(const Ints& entry, int eventnum) {
    swallow("deferred happening", [&] {
        const int type = withoutParty(entry[effects::typeCell]), missing = entry[effects::personCell];
        if (type == Event::searchDue) effects::endSearch(missing, eventnum);
        if (type == Event::lateReturnDue)
            dns::checkhistory(eventList(Event::missingReturnsShamed, titled(missing)), eventnum);
        if (type == Event::fateOfMissingDue) effects::settleFate(missing, eventnum);
    });
}
