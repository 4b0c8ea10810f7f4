// Someone who vanished lives on as another person, without memory.
#include "characters/kin.h"
#include "characters/status.h"
#include "characters/titles.h"
#include "events/effects/rows.h"
#include "events/effects/steps.h"
#include "families/memory.h"
#include "families/missing.h"
#include "families/recognition.h"
#include "offices/holders.h"

namespace effects {
namespace {

/// The kinds of new life. The first three are the arts of the music house, the next three their pupils.
enum Life { musician, singer, dancer, musicPupil, singingPupil, dancePupil, monastic, ordinary, takenIn };

/// Decides the new life of someone who has vanished. Each way returns true when it has recorded that life.
class Fate {
public:
    explicit Fate(const Effect& effect) : e(effect), oldSelf(effect.arg(2)), newSelf(effect.arg(3)) {}

    void decide() const {
        if (rescuedAsInStory() || asForetold() || takenInNearby() || joinsMusicHouse() || entersTemple()) return;
        begin(ordinary, 0, 0);
    }

private:
    bool begin(int life, int place, int patron) const {
        e.record(Event::newLifeWithoutMemory, oldSelf, newSelf, life, place, patron);
        return true;
    }

    bool takenInBy(int patron) const { return begin(takenIn, rejobint(who(patron)), patron); }

    /// An awakened relative who hates the lost one keeps `patron` from helping.
    bool preventedBy(int relative, int patron) const {
        if (loyaltyOf(relative, oldSelf) >= 0) return false;
        e.record(Event::awakenedPreventsRescue, titled(relative), titled(patron));
        return true;
    }

    bool isStranger(int id) const { return loyaltyOf(id, oldSelf) == 0 && loyaltyOf(oldSelf, id) == 0; }

    bool isYoungAndComely() const { return who(oldSelf).age() <= 29 && !has(oldSelf, Tag::plain); }

    /// Takes up an art unless a blemish bars it; anyone under age becomes its pupil.
    bool takeUpArt(int art, int place) const {
        const bool barred = art == singer ? has(oldSelf, Tag::mute)
                                          : has(oldSelf, Tag::maimedHand) || (art == dancer && has(oldSelf, Tag::lame));
        return !barred && begin(isAdult(oldSelf) ? art : art + musicPupil, place, 0);
    }

    bool rescuedAsInStory() const {
        constexpr int rescuer = Cast::trueRescuer;
        if (oldSelf != Cast::marshalSon || !dns::checklive(rescuer)) return false;
        if (who(rescuer).pos != Place::capital || ishougong(who(rescuer))) return false;
        const int relative = dns::gettag22fami(rescuer, 2);
        if (relative != -1 && preventedBy(relative, rescuer)) return false;
        if (has(rescuer, Tag::awakened) && loyaltyOf(rescuer, oldSelf) < 1) return false;
        return takenInBy(rescuer);
    }

    bool takenInAsForetold(int patron) const {
        if (!dns::checklive(patron) || ishougong(who(patron)) || who(patron).age() < 10) return false;
        if (!pose(who(patron), who(oldSelf)) || !isStranger(patron)) return false;
        const int relative = dns::gettag22fami(patron, 0);
        if (dns::checklive(relative) && preventedBy(relative, patron)) return false;
        return takenInBy(patron);
    }

    bool asForetold() const {
        const int key = dns::checkhistory0(eventList(Event::newLifeWithoutMemory, oldSelf), /*inparty=*/false, 0);
        if (key == -1) return false;
        const int life = planArg(key, 4), patron = planArg(key, 6);
        if (life == takenIn) return takenInAsForetold(patron);
        if (life == ordinary) return begin(ordinary, 0, 0);
        if (life == monastic) {
            return isMale(oldSelf) && isFree(patron) && ismonk(who(patron)) && begin(monastic, drawInt(0, 10), patron);
        }
        return inRange(life, musician, dancePupil) && isYoungAndComely() && takeUpArt(life % 3, Place::capital);
    }

    bool takenInNearby() const {
        Ints patrons;
        for (const int id : residentsOf(who(oldSelf).pos)) {
            if (mayShelter(id) && isStranger(id) && chance(0.05f)) patrons.push_back(id);
        }
        return !patrons.empty() && chance(0.7f) && takenInBy(pick(patrons));
    }

    bool joinsMusicHouse() const {
        if (!isYoungAndComely()) return false;
        const int art = drawInt(0, 3);
        const int place = drawInt(0, 10);
        return takeUpArt(art, place);
    }

    bool entersTemple() const {
        if (!isMale(oldSelf)) return false;
        for (const int monk : dns::holdersOf(Office::monk)) {
            if (dns::checklive(monk) && who(monk).age() >= 20 && !inLove(monk, player) && chance(0.1f))
                return begin(monastic, drawInt(0, 10), monk);
        }
        return false;
    }

    const Effect& e;
    const int oldSelf, newSelf;
};

/// Goes missing and lives on as another, without memory.
void vanishesWithoutMemory(const Effect& e) {
    const int oldSelf = e.arg(2), newSelf = e.arg(3);
    leaveperson(who(oldSelf), newSelf, /*withskill=*/true);
    who(newSelf).beforlostmemoryid = oldSelf;
    e.tag(newSelf, Tag::amnesiac);
    Fate(e).decide();
}

/// The player finds the lost one, who stays but remembers nothing.
void vanishesWithoutMemoryWithPlayer(const Effect& e) {
    const int found = e.arg(2), newSelf = e.arg(3);
    who(found).setLeave(false);
    lostmemory(who(found));
    meet(found);
    loyalty(found, player, +60);
    mayLove(found, player, +50);
    who(newSelf).live = false;
    who(newSelf).setOnstar(0);
}

/// Someone without memory enters the service of the one who took them in, and the two grow close.
void servePatron(const Effect& e, int oldSelf, int newSelf, int patron) {
    setmaster(who(newSelf), patron);
    if (oldSelf == Cast::marshalSon) {
        mutual(newSelf, patron, +70);
        love(newSelf, patron, +70);
        love(patron, newSelf, +70);
    } else {
        loyalty(newSelf, patron, +50);
        loyalty(patron, newSelf, +30);
        if (checkcanlovewithage(who(newSelf), patron)) {
            love(newSelf, patron, +30);
            if (belovedOf(patron) == -1) love(patron, newSelf, +30);
        }
    }
    e.record(Event::takesInRescuedPerson, titled(patron), newSelf);
}

/// Someone without memory begins a new life.
void newLifeWithoutMemory(const Effect& e) {
    const int oldSelf = e.arg(2), newSelf = e.arg(3), life = e.arg(4), place = e.arg(5), patron = e.arg(6);
    if (inRange(life, musician, dancePupil)) {
        who(newSelf).pos = place;
        // A child becomes the pupil of the same art as the adult kind it pairs with: music, singing or dance pupil,
        // the three pupils' places there are, so no child is given a post that does not exist.
        takeOffice(newSelf, life <= dancer ? Office::musician + life : Office::musicPupil + life - musicPupil);
    } else if (life == monastic) {
        who(newSelf).pos = place;
        who(newSelf).setJob(Office::monk);
        setma(who(newSelf), patron, /*isaddlo0=*/false);
    } else if (life == ordinary) {
        who(newSelf).setJob(Office::none);
    } else if (life == takenIn) {
        servePatron(e, oldSelf, newSelf, patron);
    }
}

constexpr Row rows[] = {
    {Event::vanishesWithoutMemory, vanishesWithoutMemory},
    {withPlayer(Event::vanishesWithoutMemory), vanishesWithoutMemoryWithPlayer},
    {Event::newLifeWithoutMemory, newLifeWithoutMemory},
};

} // namespace

Rows newLivesRows() { return rows; }

} // namespace effects
