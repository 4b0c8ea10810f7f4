// Builds the preset world in this life's state, from the hand-written tables and a seed. The same tables and seed give
// the same world.
#pragma once

#include <cstdint>
#include <string>

/// The seed of the shipped world.
inline constexpr std::uint64_t shippedWorldSeed = 1461;

/// How many live in the world.
enum class Crowding {
    shipped,
    /// Some 3,300 persons, twice the shipped world: the townsfolk six times over, and three cadet branches of every
    /// lesser house. A world to measure the rules on, since their cost grows with the number of persons.
    twice,
};

/// Replaces all state by a new world, made from the tables in `worldFolder`. Nothing is written.
void buildWorld(const std::string& worldFolder, std::uint64_t seed = shippedWorldSeed,
                Crowding crowding = Crowding::shipped);
