// The state of a pending record, its first cell. The units hold the player's choice or how the event was settled; the
// re-evaluation adds one of the three marks in the tens.
#pragma once

namespace Pending {
constexpr int refused = -1; ///< The third choice, for the kinds that offer one
constexpr int open = 0; ///< No answer, or the event needs none
constexpr int accepted = 1; ///< The player will take part
constexpr int happened = 2; ///< Settled without the player
constexpr int happenedWithPlayer = 3; ///< Settled in its accepted form
constexpr int happenedOtherwise = 4; ///< Settled some other way
constexpr int cancelled = 10; ///< Mark: it can no longer happen
constexpr int blocked = 20; ///< Mark: it will happen, but the player cannot take part
constexpr int noChoice = 30; ///< Mark: it will happen and offers no choice
} // namespace Pending
