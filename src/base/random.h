// The one source of chance. The same seed gives the same life on every machine, so the ranges are our own
// rather than the standard library's. C++ does not order arguments: draw into locals.
#pragma once

#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

#include "base/ints.h"

/// A fresh draw in [0, 1).
float draw();
/// A whole number in [low, high); `low` when the two are equal. Reversed bounds give one in (high, low].
int drawInt(int low, int high);
/// A number between `low` and `high`.
float drawFloat(float low, float high);

/// True when a fresh draw is below `probability`.
inline bool chance(float probability) { return draw() < probability; }
/// As above, compared in double precision.
inline bool chance(double probability) { return draw() < probability; }

/// A random element; fails on an empty list.
template <class List>
auto pick(const List& list) {
    const int index = drawInt(0, static_cast<int>(std::size(list)));
    if (std::size(list) == 0) fail("nothing to pick from");
    return *std::next(std::begin(list), index);
}

/// Restarts the generator.
void seedRandom(std::uint64_t seed);

/// For tests: the next draws of any kind take these fractions in [0, 1), so 0 is the lowest value of a range
/// and 0.999f the highest. After them comes `thereafter` for ever, or the generator again when it is not given.
void scriptDraws(std::vector<float> fractions, std::optional<float> thereafter = std::nullopt);
