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
    int playersAge = 0; ///< How old the player is taken to be, where a row asks; 0 for her age in the cast
};

/// How many steps the search for one row's made-up records may take. Each step extends the values of a record by one
/// choice; a search that ends a branch as soon as the row can no longer apply takes under 90,000 for the largest row.
/// A row that would take more is searched no further and is told by name, so that a gate over every row always ends.
constexpr long searchBound = 250'000;

/// What a row can be shown with.
struct RowSamples {
    std::vector<SampleRecord> records;
    bool ispast = false; ///< The row is for records of the past life
    std::vector<std::string> emptyFamilies; ///< Keys composed at run time for which there is no text at all
    long steps = 0; ///< The steps that the search for the records took; over `searchBound`, it was cut short
};

/// Replaces both lives by the persons that the made-up records name.
void makeSampleCast();

/// The samples of a row; `makeSampleCast` must have run.
RowSamples samplesOf(const Row& row);

} // namespace chronicle
