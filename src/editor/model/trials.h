// A generator rewrites much of the hand-made world at once, so the editor first tries it on the world, notes what it
// would change, and puts everything back; only when the designer agrees does it run, with the same draws.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "base/ints.h"

namespace addp {

/// One kind of change: the key of its text, how many characters it touches, and which of them are the player or the
/// story cast.
struct ChangedAspect {
    std::string_view key;
    int characters = 0;
    Ints storyCast;
};

/// What a tried generator would change.
struct Trial {
    std::uint64_t seed = 0;
    int characters = 0; ///< touched in any way
    std::vector<ChangedAspect> aspects; ///< only those that it touches, in a fixed order
};

/// Runs `generate`, notes what it changed and undoes it.
Trial tryOut(const std::function<void()>& generate);
/// Runs `generate` for good, with the draws of the trial, so that it makes the changes that the trial found.
void runAsTried(const Trial& trial, const std::function<void()>& generate);

} // namespace addp
