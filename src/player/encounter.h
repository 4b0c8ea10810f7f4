// The small words in which the player's meetings are told. Nearly every scene records an event and then moves the
// other person's feelings toward the player.
#pragma once

#include "base/random.h"
#include "characters/love.h"
#include "characters/loyalty.h"
#include "state/recorder.h"

/// A meeting on an outing.
struct Meeting {
    person& other; ///< Whom the player meets.
    int place; ///< Where: an `Outing`.
    const Ints& present; ///< Everyone who is there.
};

/// A change of loyalty that counts toward the staged attachment to the player.
inline constexpr LoyaltyOptions personal{.check47 = true};
/// One that stops short of enmity.
inline constexpr LoyaltyOptions mild{.canheat = false};
/// Both at once.
inline constexpr LoyaltyOptions mildPersonal{.canheat = false, .check47 = true};
/// A gain of love that leaves a present beloved in place.
inline constexpr LoveOptions tentative{.lovecover = false};

/// `p`'s loyalty toward the player.
inline int regardOf(const person& p) { return p.getloyalty(Cast::player); }
/// Whether `p` is in love with the player; love is only ever between grown people.
inline bool lovesPlayer(const person& p) { return p.getlove(Cast::player) >= 70 && bothAdults(p, Cast::player); }
/// Whether `p` is the player's acknowledged lover.
inline bool isPlayersLover(const person& p) { return p.has(Flag::playersLover) && bothAdults(p, Cast::player); }
/// Whether `p` is the player's beloved.
inline bool isBeloved(const person& p) { return p.onstar() == Star::beloved && bothAdults(p, Cast::player); }
/// Whether `p` is a close favourite or the beloved.
inline bool isClose(const person& p) { return p.onstar() >= Star::close; }
/// Whether the player has marked `p` as disliked.
inline bool isDisliked(const person& p) { return p.onstar() == Star::disliked; }
/// Whether `id` is alive, present and not busy in this slot.
inline bool isFree(int id) { return dns::checklive(id, {.check10 = true}); }
/// Whether `p` lives in the capital.
inline bool inCapital(const person& p) { return p.pos == Place::capital; }

/// `p` has now met the player.
inline void acquaint(person& p) { p.addflag(Flag::metPlayer); }
/// Changes `p`'s loyalty toward the player.
inline void addRegard(person& p, int add, LoyaltyOptions options = {}) { addlo(p, Cast::player, add, options); }
/// Changes `p`'s love for the player.
inline void addAffection(person& p, int add) { addlove(p, Cast::player, add); }
/// `p` may fall for the player, and then gains `add` love.
inline void mayFallForPlayer(person& p, int add, LoveOptions options = {}) {
    if (checkfallin(p, Cast::player)) addlove(p, Cast::player, add, options);
}
/// What a happy hour does for a lover.
inline void warmLover(person& p) {
    addRegard(p, +6, personal);
    addAffection(p, +5);
}

/// Remembers with whom the player has spent the night; her other admirers may hear of it.
void noteCompanionOfTheNight(const person& p);
/// The ruler's influence; 0 while the throne is empty.
int rulerInfluence();
/// How much experience a lesson from `teacher` brings.
int lessonGain(const person& teacher, int skill);
