// A chronicle line written out for a test to compare.
#pragma once

#include <string>
#include <string_view>

#include "state/calendar.h"
#include "state/segments.h"
#include "state/texts.h"

/// The segments with `separator` between them, a name as #id (after the words that stand for it, if any) and the date
/// of `slot` as D.
inline std::string spelt(const Segments& segments, std::string_view separator, int slot) {
    std::string line;
    for (const Segment& segment : segments) {
        if (&segment != &segments.front()) line += separator;
        line += segment.isName() ? keyOf(segment.text, "#", *segment.person) : segment.text;
    }
    const std::string date = dns::gettimes(slot, true, false, false);
    if (const auto at = line.find(date); at != line.npos) line.replace(at, date.size(), "D");
    return line;
}
