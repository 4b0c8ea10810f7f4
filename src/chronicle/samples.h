// Tools for those who write the chronicle's texts: whole sentences to judge, and the keys that are still to be written.
// Both work on the dictionary that is loaded, and replace the world by a made-up cast.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "chronicle/sample_records.h"
#include "state/segments.h"

namespace chronicle {

struct Row;
struct Composition;

/// The types of a list such as "12,100-120". A base type brings its variants with it. Fails on anything else.
std::vector<int> parseTypeList(std::string_view list);

/// The types whose text can be shown: those that concern somebody, and the entries of the panels.
std::vector<int> shownTypes();

/// Where a row is written, "data/chronicle/events.txt:12", as the data's files hold it; a row that is not the data's
/// own (one a writer is trying out) is placed at the first of the data's rows that read alike.
std::string whereWritten(const Row& row);

/// The row as the samples head it: its type, and its condition where it has one. Rows of one type with one condition
/// are told apart by their place among them ("#2").
std::string headingOf(const Row& row);

/// Replaces the world by the made-up cast and calls `visit` with each made-up record of each row of the types that has
/// a text, and its line as it is composed; no segments where the composition failed. `ispast` says that the row is for
/// the past life.
void forEachSample(
    const std::vector<int>& types,
    const std::function<void(const Row& row, const SampleRecord& sample, bool ispast, const Composition& line)>& visit);

/// Prints a sentence for each row of the types and for each variant that the dictionary has. A missing text shows as
/// its key in ‹ ›.
void printSamples(std::ostream& out, const std::vector<int>& types);

/// Prints, row by row with where each is written, the keys that the dictionary lacks and the families of keys of which
/// it has no member. Answers the number of such rows.
int printMissingTexts(std::ostream& out, const std::vector<int>& types);

} // namespace chronicle
