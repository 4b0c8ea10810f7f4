// The preset world, from which every life begins: the characters with their looks and schedules, the counters, the
// custom names and the chronicle of what went before. It is built in data/world/ and ships as resources.
#pragma once

#include <string_view>
#include <vector>

#include "base/ints.h"

namespace dns {

/// Loads the preset world into this life's cleared state, with the custom names in the chosen language, and makes the
/// player's enciphered skill copies. Throws when a resource is missing or broken. The indexes are not rebuilt.
void loadPresetWorld();

/// The face save (two schedules and the face record, whose first cell is the id) of every preset character.
std::vector<Ints> presetFaces();

/// Registers the characters of a JSON list of save records and gives them the looks of a JSON list of face saves; a
/// later entry replaces an earlier one. Makes the player's enciphered skill copies, which belong to one install and
/// are therefore never part of a world.
void loadPresetPersons(std::string_view records, std::string_view faces);

} // namespace dns
