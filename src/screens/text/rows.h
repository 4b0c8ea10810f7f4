// Chronicle text on the screen: a paragraph whose names open the character's sheet, and the rows that hold one.
#pragma once

#include "screens/layers.h"
#include "screens/text/flow.h"
#include "state/segments.h"

/// Where a row of the chronicle is shown; it decides its width and its tint.
enum class RowKind { page, feed };

namespace root {

/// What a press on a name does, given the id and whether it is of the past life.
using NameAction = std::function<void(int id, bool ispast)>;

/// Adds the pieces and names of some segments to a container, which keeps its width and gets their height.
void flowSegments(const Node& container, const Segments& text, bool ispast, const FlowMetrics& metrics,
                  const NameAction& open);

/// Lays segments out in a container, which keeps its width and gets their height. Names are looked up in the past life
/// with `ispast`, and otherwise in this life first. `clear` first destroys what the container holds.
void showtextwithbt(const Node& container, const Segments& text, bool ispast, bool clear);

/// Sets the date with which the text of a record of this slot begins in a paler ink, apart from the sentence.
Segments withPaleDate(Segments text, int slot);

/// A row of one text without names, not yet placed anywhere.
Node gethistoty0(const std::string& text, RowKind kind);
/// A row of segments with names, not yet placed anywhere.
Node gethistoty1(const Segments& text, bool ispast, RowKind kind);
/// Whichever of the two rows a text needs.
Node chronicleRow(const Segments& text, bool ispast, RowKind kind);

} // namespace root
