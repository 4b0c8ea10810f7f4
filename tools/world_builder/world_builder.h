// Builds the preset world in this life's state, from the hand-written tables and a seed. The same tables and seed give
// the same world.
#pragma once

#include <cstdint>
#include <string>

/// The seed of the shipped world.
inline constexpr std::uint64_t shippedWorldSeed = 1461;

/// Replaces all state by a new world, made from the tables in `worldFolder`. Nothing is written. A `multiple` over 1
/// makes a court so many times as populous as the shipped one (some 1,650 persons): for each multiple past the
/// first the townsfolk come five times more and every lesser house gains three cadet branches. Such a world is for measuring the rules on,
/// since their cost grows with the number of persons; it is never shipped.
void buildWorld(const std::string& worldFolder, std::uint64_t seed = shippedWorldSeed, int multiple = 1);
