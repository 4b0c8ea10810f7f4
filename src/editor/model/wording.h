// The editor's own texts, and its way of turning an edit down. The texts are the dictionary's "editor.*" entries, in
// which {0}, {1} and so on stand for the details.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/failure.h"
#include "state/stores.h"

namespace addp {

/// An edit that was not made. It says why in the editor's language, and nothing has changed.
class Refusal : public Failure {
public:
    using Failure::Failure;
};

/// The text "editor.<key>" with its details filled in.
std::string filledText(std::string_view key, const std::vector<std::string>& details);
/// The same, for details that are texts or whole numbers.
std::string say(std::string_view key, const auto&... details) { return filledText(key, {keyOf(details)...}); }
/// Turns an edit down with such a text.
[[noreturn]] void refuse(std::string_view key, const auto&... details) { throw Refusal(say(key, details...)); }

/// Reads what was typed for `field` as a whole number, or refuses it.
int wholeNumber(const std::string& typed, const std::string& field);
/// The same for a number that the rules read within a range. One within what the record holds is taken, to be
/// reported by the validator if it lies outside; a whole number too large for the record is refused as outside.
int wholeNumberIn(const std::string& typed, const std::string& field, std::pair<int, int> range);
/// A number without needless zeros: 35, -12.5, 0.35.
std::string decimalText(float number);

} // namespace addp
