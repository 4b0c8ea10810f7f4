// A typed name keeps its spelling when the language changes, so a name in an alphabet can stand in Chinese text.
#pragma once

#include <string>
#include <string_view>

namespace typography {

/// Joins the parts of a name or a date. One that is spelled in an alphabet keeps its blank in any language.
std::string joinName(std::string_view left, std::string_view right);

} // namespace typography
