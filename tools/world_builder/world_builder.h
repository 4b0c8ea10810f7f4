// Builds the preset world in this life's state, from the hand-written tables and a seed. The same tables and seed give
// the same world.
#pragma once

#include <cstdint>
#include <string>

/// The seed of the shipped world.
inline constexpr std::uint64_t shippedWorldSeed = 1461;

/// Replaces all state by a new world, made from the tables in `worldFolder`. Nothing is written.
void buildWorld(const std::string& worldFolder, std::uint64_t seed = shippedWorldSeed);
