// The same sentence again where a reader has just read it: on a person's chronicle page, or in the player's feed. A
// page that tells one pastime in one set of words every other day reads as a ledger, so each line that repeats a
// sentence of the same page (with its names, so about the same persons) within ten or thirty days is counted, every
// page of every person and every line, with the types that make them. A crowd of one kind in one slot of the feed
// (a hundred guests' gifts in an afternoon) is read by how it ends: many lines that end alike read as a ledger.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "base/ints.h"
#include "sim/simulation.h"
#include "state/segments.h"

namespace sim {

class RepetitionWatch {
public:
    /// Reads one line: `text` is the whole line, `fed` whether the feed showed it, `audience` whose pages list it.
    void read(IntSpan record, const Segments& segments, const std::string& text, bool fed, const Ints& audience);
    /// Adds the repeats to `faults`, with the lines they are counted among, and to `byType` by the type that made them.
    void report(Counts& faults, Counts& byType) const;

private:
    /// Notes that the sentence came on one page (or the feed) on `day`, and counts it if it came there lately.
    void see(std::uint64_t sentenceOnPage, int day, int type, const char* where);

    std::unordered_map<std::uint64_t, int> lastDay_; ///< By page and sentence, the day it last came there
    std::unordered_map<std::uint64_t, int> endingsOfSlot_; ///< By slot, type and how the line ends, how many fed lines
    int mostAlike_ = 0; ///< The most fed lines of one type and slot that end alike
    Counts faults_, byType_;
};

} // namespace sim
