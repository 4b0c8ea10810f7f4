// What the storylines share. A storyline is a chain of steps; they are tried in order, and the first that acts (or
// decides to wait) ends the character's turn.
//
// A date gate `dns::aftertime(y, m)` opens in month m of game year y - 2.
#pragma once

#include <span>

#include "state/calendar.h"
#include "state/matching.h"
#include "state/recorder.h"
#include "state/stores.h"

namespace story {

/// One step; true when it ends the chain.
using Step = bool (*)(person& self);

/// A step and the one character it belongs to.
struct CastStep {
    int actor;
    Step step;
};

/// The `actor` of a step that any character may take.
inline constexpr int anyone = -1;

/// Tries the steps that belong to `self` until one ends the chain.
inline void runChain(std::span<const CastStep> chain, person& self) {
    for (const CastStep& link : chain) {
        if ((link.actor == anyone || link.actor == self.id) && link.step(self)) return;
    }
}

/// Records an event that the past life may have foretold, so that the player or the awakened can change it. The step
/// is over either way, so the result is always true.
template <class... Arguments>
bool unfold(int type, const Arguments&... arguments) {
    dns::checkhistory(eventList(type, arguments...));
    return true;
}

/// How someone comes to grief, as `Event::isKilled` tells it.
namespace Fate {
inline constexpr int fallsInBattle = 0, goesMissing = 1, wounded = 2, slain = 3, poisoned = 4;
}

/// Whether a person is alive, has not left and is not busy.
inline bool isPresent(int id) { return dns::checklive(id, {.check10 = true}); }

/// Whether a person is alive and serves the state.
bool isInOffice(int id);

/// Whether a person, or a relative at the same place, remembers the past life.
bool isForewarned(const person& p);

/// Ends a person's marriage or betrothal, with no second thoughts.
void endMatch(person& p, int eventnum);

/// Changes one person's loyalty toward another; nothing happens when either is missing.
void changeLoyalty(int from, int toward, int change);

/// The war against the second realm; the step of the second army's commander.
bool leadWesternWar(person& self);

/// The war against the first realm; the step of the first army's commander.
bool leadNorthernWar(person& self);

} // namespace story
