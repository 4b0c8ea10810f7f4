// The only markup that the game's texts know: <color=#rrggbb>words</color>. Anything else in angle brackets is text, so
// that nothing a player types can turn into a tag.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ui {

/// A stretch of text in one colour.
struct ColourRun {
    std::string text;
    std::string colour; ///< "#rrggbb", or empty for the label's own
};

/// Splits a text at its colour tags. There is always at least one run.
std::vector<ColourRun> colourRuns(std::string_view text);

/// A run as text again, with its tags.
std::string tagged(const ColourRun& run);

} // namespace ui
