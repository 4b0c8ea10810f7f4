// What the frame of a line leaves out after a name: the title that English sets there ("Mu Yunlian, wife of the
// Director of State Farms, came…"), as it leaves out a title that stands before one.
#pragma once

#include <cstddef>
#include <string_view>

#include "base/ints.h"

namespace proofreading {

/// How much of `text`, which follows the name of person `id` in the line of `record`, is the title that English sets
/// after the name, with the comma that closes it; 0 where it opens with none.
std::size_t appositionAfter(IntSpan record, int id, std::string_view text);

} // namespace proofreading
