/*
 * Fills the editor's dictionary texts with details and turns typed text into numbers and numbers
 * into text; input that parseInt rejects ends in refuse, whose message filledText builds.
 */
#include "editor/model/wording.h"

#include <algorithm>

#include <cmath>

#include "base/ints.h"
#include "state/texts.h"

namespace addp {

std::string filledText(std::string_view key, const std::vector<std::string>& details) {
    const std::string& pattern = textOf("editor.", key);
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '{') {
            text += pattern[i];
            continue;
        }
        // A placeholder is one digit between braces, so {9} is the last; this step and the loop's
        // own pass the digit and the closing brace.
        text += at(details, pattern.at(i + 1) - '0');
        i += 2;
    }
    return text;
}

int wholeNumber(const std::string& typed, const std::string& field) {
    try {
        return parseInt(typed);
    } catch (const Failure&) {
        refuse("notWhole", field, typed);
    }
}

int wholeNumberIn(const std::string& typed, const std::string& field, std::pair<int, int> range) {
    const std::string_view digits = std::string_view(typed).substr(!typed.empty() && typed[0] == '-' ? 1 : 0);
    const bool whole = !digits.empty() && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
    try {
        return parseInt(typed);
    } catch (const Failure&) {
        // Digits that parseInt still rejects are a whole number too large, so the message names
        // the range.
        if (whole) refuse("outsideRange", field, typed, range.first, range.second);
        refuse("notWhole", field, typed);
    }
}

std::string decimalText(float number) {
    // -12.5 becomes -1250: "-", "12", then ".5" from the fraction 50. The sign is written apart
    // because -0.5 has the whole part 0.
    const int hundredths = static_cast<int>(std::lround(number * 100));
    std::string text = keyOf(hundredths < 0 ? "-" : "", std::abs(hundredths) / 100);
    const int fraction = std::abs(hundredths) % 100;
    if (fraction != 0) text += keyOf(".", fraction / 10);
    if (fraction % 10 != 0) text += keyOf(fraction % 10);
    return text;
}

} // namespace addp
