/*
 * Peels the text from the front: at each step an opening tag, a closing tag or a single character
 * comes off, and it lands in the last run or starts a new one.
 */
#include "platform/colour_tags.h"

namespace ui {
namespace {

constexpr std::string_view opening = "<color=", closing = "</color>";

/// The "#rrggbb" of the opening tag with which the text begins; empty when it begins with none.
std::string_view openedColour(std::string_view text) {
    if (!text.starts_with(opening)) return {};
    text.remove_prefix(opening.size());
    // For "#12ab9f>" the first character from index 1 that is no hex digit is the ">" at 7, which
    // proves six digits.
    const bool wellFormed = text.size() >= 8 && text[0] == '#' && text[7] == '>' &&
                            text.find_first_not_of("0123456789abcdefABCDEF", 1) == 7;
    return wellFormed ? text.substr(0, 7) : std::string_view();
}

} // namespace

std::vector<ColourRun> colourRuns(std::string_view text) {
    std::vector<ColourRun> runs(1);
    while (!text.empty()) {
        if (const std::string_view colour = openedColour(text); !colour.empty()) {
            runs.push_back({"", std::string(colour)});
            // The 1 is the ">": 7 + 7 + 1 = 15 characters go.
            text.remove_prefix(opening.size() + colour.size() + 1);
        } else if (!runs.back().colour.empty() && text.starts_with(closing)) {
            // Back to no colour, even after several openings in a row.
            runs.emplace_back();
            text.remove_prefix(closing.size());
        } else {
            runs.back().text += text.front();
            text.remove_prefix(1);
        }
    }
    return runs;
}

std::string tagged(const ColourRun& run) {
    if (run.colour.empty()) return run.text;
    return std::string(opening) + run.colour + ">" + run.text + std::string(closing);
}

} // namespace ui
