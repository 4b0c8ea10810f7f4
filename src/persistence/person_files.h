// The files of persons: a compact JSON array of save records, as UTF-16LE, compressed. They are most of a save's bytes,
// so they are written and read here in that one shape, straight from and into the records, without the general JSON
// code and without a text in between.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "state/person.h"

/// The bytes of a file of persons: the same as packing `json::write(records)` as text.
std::string packPersons(std::span<const sp> records);
/// The records in those bytes. JSON of any other layout reads too, by the general code; damage fails.
std::vector<sp> parsePersons(std::string_view utf16);
