// Lines that call someone a husband or a wife who was not wed to the person named before on the record's date: a
// betrothed is not yet a wife, and a marriage made later must not turn an old line's lover into "her husband". And
// lines that meet the player's own family for the first time, or give a small child a grown-up's grief or danger.
#pragma once

#include <unordered_map>

#include "base/ints.h"
#include "sim/simulation.h"
#include "state/segments.h"

namespace sim {

/// Adds one to `faults` under the name of each such kind that the line, read on the record's date, shows.
void countKinFaults(IntSpan record, const Segments& line, Counts& faults);

/// Keeps the day on which each marriage was first seen, so that the lines can be read again at the end of a life, as
/// the chronicle reads them long after, and their spouses' words be checked against the marriages of their dates.
class MarriageWatch {
public:
    /// Notes the marriages made since the last call; those of the first call stand from before the game.
    void note();
    /// Reads every record again that names two persons wed now, and counts the lines whose spouse's word names
    /// someone who was not wed to the one named before on the record's date.
    void countRelabelled(Counts& faults) const;

private:
    struct Marriage {
        int spouse;
        int since;
    };
    std::unordered_map<int, Marriage> marriages_;
    bool first_ = true;
};

} // namespace sim
