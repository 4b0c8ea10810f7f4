// Made-up records for a composition row: persons and titles where the row wants them, and between them every variant
// for which the dictionary has a text.
#pragma once

#include <string>
#include <vector>

#include "chronicle/notation.h"
#include "chronicle/precedents.h"

namespace chronicle {

/// A made-up record, and the values that set it apart from the row's others, such as "p6=2". A row that tells an act
/// by how it came before is shown with a made-up precedent too.
struct SampleRecord {
    std::vector<int> cells;
    std::string label;
    Precedent precedent{};
    int playerAge = 30; ///< How old the made-up player is: some rows tell a girl's doings otherwise than a woman's
};

/// What a row can be shown with.
struct RowSamples {
    std::vector<SampleRecord> records;
    bool ispast = false; ///< The row is for records of the past life
    std::vector<std::string> emptyFamilies; ///< Keys composed at run time for which there is no text at all
};

/// Replaces both lives by the persons that the made-up records name.
void makeSampleCast();

/// The samples of a row; `makeSampleCast` must have run.
RowSamples samplesOf(const Row& row);

/// Makes the made-up player as old as the sample has her, before the sample is composed.
void takePlayersAgeFrom(const SampleRecord& sample);

} // namespace chronicle
