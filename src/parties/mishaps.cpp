/*
 * Settles how an accident to one person turns out and records it, with or without a rescuer.
 * `randomevent183` binds victim, setting and parent event into an `Accident` and looks for a
 * foretold one under both event types; the first found is replayed against present circumstances.
 * Without one, `happen` draws the companion before the harm, because the harm allowed depends on
 * who is there. A search that answers `hasHappened` ends the call with nothing recorded.
 */
#include "parties/mishaps.h"

#include "families/recognition.h"
#include "families/standing.h"
#include "parties/running.h"
#include "state/matching.h"
#include "state/tables.h"

using namespace parties;

namespace {

struct Accident {
    person& victim;
    std::array<int, 3> setting;
    int parent;

    bool atParty() const { return setting[0] >= 0; }
    bool isSpared(int companion) const {
        return contains(dns::cantdead, companion) || contains(dns::cantdead, victim.id);
    }
    /// Nobody goes missing twice.
    bool hasAPast() const { return isdidsave(victim) || isdidlost(victim); }

    bool isNear(int id) const {
        if (atParty()) return isGuest(id) && !isTakenUp(who(id));
        return dns::checklive(id, {.check10 = true}) && who(id).pos == victim.pos && who(id).age() >= 16;
    }

    bool stillComesToHelp(int id) const {
        if (!isNear(id) || who(id).age() < 16) return false;
        return loves(who(id), victim.id) || (who(id).getloyalty(victim.id) >= 70 && !isjian(victim));
    }

    void replay(const Plan& plan) const {
        const int companion = plan[11];
        // The foretelling may be older than the protection: a foretold harm of 3 or 4 turns into 0
        // if victim or companion is now among those who must not die.
        int harm = plan[12] >= Mishap::lastingMark && isSpared(companion) ? 0 : plan[12];
        const int level = medicineForMishap(harm);
        const int offset = plan.close();
        const bool accompanied = stillComesToHelp(companion);
        const int reach = accompanied && !atParty() ? 2 : 1;
        if (!accompanied && atParty() && harm == Mishap::goesMissing && (hasAPast() || isAwakened(victim))) harm = 1;
        int helper = dns::gettag22fami(victim.id, reach);
        if (helper == -1 && accompanied) helper = dns::gettag22fami(companion, reach);
        const int physician = physicianFor(victim.id, level);
        // Whether the foretold companion still comes picks the event, whatever the plan said. A
        // helper, when there is one, replaces the plan's own offset with the awakened band.
        const int type =
            (accompanied ? Event::savedFromMishap : Event::meetsMishap) + (helper != -1 ? Band::awakened : offset);
        recordUnder(parent, type, titled(victim), setting, accompanied ? titled(companion) : Titled{0, companion}, harm,
                    physician, helper);
    }

    // Admirers are tried first, at 0.3 each; only if none comes do those with a loyalty of 70 or
    // more get a try, at 0.1 each. The answer is -1 when the victim stays alone.
    int drawCompanion() const {
        const auto couldHelp = [&](const person& p) {
            return isNear(p.id) && (atParty() || !inhougong(p, /*withjob5=*/false));
        };
        const person* companion =
            firstOf(admirersOf(victim), [&](const person& p) { return couldHelp(p) && chance(0.3F); });
        if (!companion && !isjian(victim)) {
            companion = firstOf(atLeast(victim.reloyalty, 70), [&](const person& p) {
                return p.id != victim.id && !isRuler(p.id) && couldHelp(p) && chance(0.1F);
            });
        }
        return companion ? companion->id : -1;
    }

    // A single draw is cut into bands: 0.75 gives 1, 0.85 gives 2, 0.93 a lasting mark. At 0.97 a
    // victim who is alone and has no such past goes missing, while one with a companion gets 0.
    int drawHarm(int companion) const {
        const float luck = draw();
        if (luck < 0.9F) return luck < 0.7F ? 0 : luck < 0.8F ? 1 : 2;
        if (isSpared(companion)) return 0;
        if (luck < 0.95F) return Mishap::lastingMark;
        return companion == -1 && !hasAPast() ? Mishap::goesMissing : 0;
    }

    void happen() const {
        const int companion = drawCompanion();
        const int harm = drawHarm(companion);
        if (companion == -1) {
            // The pair 0, -1 fills the two cells that a titled companion takes, so the harm stays
            // in the cell where `replay` reads it.
            recordUnder(parent, Event::meetsMishap, titled(victim), setting, 0, -1, harm, -1, 0);
        } else {
            recordUnder(parent, Event::savedFromMishap, titled(victim), setting, titled(companion), harm, -1, 0);
        }
    }
};

} // namespace

int medicineForMishap(int harm) {
    // Indexed by harm, one entry for each value from 0 to `goesMissing`; a new harm needs an entry
    // here as well.
    constexpr std::array levels = {3, 5, 5, 7, 1};
    return inRange(harm, 0, Mishap::goesMissing) ? levels[harm] : 0;
}

void dns::randomevent183(int id1, int c0, int c1, int c2, int eventnum, bool check0) {
    constexpr int hasHappened = -2;
    const Accident accident{who(id1), {c0, c1, c2}, eventnum};
    for (const int type : {Event::meetsMishap, Event::savedFromMishap}) {
        const int key = check0 ? checkhistory4(eventList(type, 0, id1, accident.setting), accident.atParty()) : -1;
        if (key == hasHappened) return;
        if (key != -1) return accident.replay(Plan(key, prehis.at(key)));
    }
    accident.happen();
}
