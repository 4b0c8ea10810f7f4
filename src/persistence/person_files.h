// The files of persons: a compact JSON array of save records, as UTF-16LE, compressed. They are most of a save's bytes,
// so they are written and read here in that one shape, straight from and into the records, without the general JSON
// code and without a text in between.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "state/person.h"

/// The bytes of a file of persons: the same as packing `json::write(records)` as text.
std::string packPersons(std::span<const sp> records);
/// The records in those bytes. JSON of any other layout reads too, by the general code; damage fails.
std::vector<sp> parsePersons(std::string_view utf16);

/// The text of a file of persons cut between two records, about every `pieceSize` bytes, so that its pieces can be
/// read side by side. A text in another layout may stay whole.
std::vector<std::string_view> cutPersons(std::string_view utf16, std::size_t pieceSize);
/// The records of one of those pieces, which holds the text's start when `first` and its end when `last`; nothing
/// where the piece is not in the compact layout, and the general code must then judge the whole text.
std::optional<std::vector<sp>> parsePersonPiece(std::string_view piece, bool first, bool last);
