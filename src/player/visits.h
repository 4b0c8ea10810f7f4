// Visits. The player books one from a character's sheet; it takes the place of her own step at the next tick and ends
// in one record, whose effect does the rest.
#pragma once

#include <string>

#include "base/ints.h"

/// How a visit that was received turned out.
namespace VisitOutcome {
constexpr int takenToParty = 0; ///< the host takes the player along to a party
constexpr int bitterLover = 1; ///< the host hates her, but cannot send her away (adults only)
constexpr int vengefulLover = 2; ///< a lover who hates her and lets her feel it (adults only)
constexpr int boldLoverPutOff = 3; ///< a bold lover, whom she puts off (adults only)
constexpr int boldLoverStays = 4; ///< a bold lover, with whom she stays (adults only)
constexpr int shyLoverPutOff = 5; ///< a quieter lover, whom she puts off (adults only)
constexpr int shyLoverStays = 6; ///< a quieter lover, with whom she stays (adults only)
constexpr int tooLate = 7; ///< it is too late in the day for a man to receive her
constexpr int sharedHobby = 8; ///< they talk of the host's favourite art
constexpr int pleasant = 9; ///< a pleasant talk
constexpr int polite = 10; ///< a polite one
constexpr int awkward = 11; ///< an awkward one
constexpr int expected = 12; ///< an awakened admirer knew that she would come (adults only)
} // namespace VisitOutcome

/// Whether the player may book a visit to `id` now: someone of the capital, not called on in these ten days, while no
/// other visit is booked.
bool mayVisit(int id);
/// The tip that tells how a visit went, for `Screens::showact2tip` to show over an open sheet. `list` is the effect
/// list [slot, place, type, title, host, outcome, fell in love, party kind or skill].
std::string visitOutcomeTip(IntSpan list);

namespace root {

/// Books a visit to `id` for the next tick and says so, or says that `id` can receive nobody.
void showinfoact1(int id);
/// Pays the visit to `id`.
void act1(int id);

} // namespace root
