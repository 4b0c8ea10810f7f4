// The twelve groups into which the people tab and the letter's chooser sort the characters of this life. A group keeps
// the order in which it was gathered, and may hold the dead and ids that name nobody.
#pragma once

#include <array>

#include "base/ordered.h"

/// The groups, in the order of their rows. Only the first six can hold someone whom the player has not met.
namespace Category {
constexpr int beloved = 0, close = 1, followed = 2, disliked = 3; ///< the player's marks
constexpr int household = 4, rulingHouse = 5, nobility = 6, officials = 7, military = 8;
constexpr int gentry = 9, commoners = 10, foreigners = 11;
constexpr int count = 12;
} // namespace Category

/// The members of each group (`choosemalist`).
using Categories = std::array<IntSet, Category::count>;

/// Those who bear one of the player's marks now: a category from `beloved` to `disliked`.
IntSet markedPeople(int category);
/// Everyone who matters to the player (`refreshchoosemalist` for the tab).
Categories peopleCategories();
/// Those whom a letter to `addressee` can be about: the living and present who are no dearer to them than the player is
/// (`refreshchoosemalist` for the letter).
Categories letterSubjects(int addressee);
