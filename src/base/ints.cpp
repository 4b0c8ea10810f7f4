/*
 * Parses strictly through `from_chars`, which skips no spaces.
 */
#include "base/ints.h"

#include <charconv>

int parseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // `12x` parses as 12 but stops before the end.
    if (result.ec != std::errc() || result.ptr != end) fail("not a whole number");
    return value;
}
