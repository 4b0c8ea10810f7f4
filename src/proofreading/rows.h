// Every row proofread: each made-up record of every row and variant (those that show which texts are missing) is put
// into words and read by the checks of a single line and the phrase lists, so that a telling no life has reached yet
// is read too. A class that needs what only a life shows (a sentence that came before, the feed, the epilogue) is left
// to the lives, and so are those that need kin, spouses or households, which the made-up cast does not have.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "proofreading/proofreader.h"

namespace chronicle {
struct Row;
}

namespace proofreading {

struct RowFindings {
    /// Samples by "LANGUAGE | ROW | VARIANT | CLASS", where LANGUAGE is the dictionary's number, ROW the row as the
    /// samples head it and VARIANT the values that set the sample apart.
    Counts counts;
    /// A line that shows each key.
    std::map<std::string, std::string> lines;
    int kinds = 0; ///< The event types that have a row with a text
    int rows = 0;
    int records = 0; ///< The made-up records that were put into words
    /// The made-up records that could not be put into words, each as "LANGUAGE | ROW | VARIANT (WHERE)", WHERE the
    /// row's file and line: a row the gate cannot read is a failure of the gate, whatever the baseline holds.
    std::vector<std::string> uncomposed;
    /// The rows whose search for made-up records passed its bound, each where it is written: a failure of the gate too.
    std::vector<std::string> unbounded;
    /// What a process handed over that could not be read back: a failure, told without hiding the findings read.
    std::vector<std::string> unread;
};

/// The findings as one process hands them to another: a line each, in which a line break inside a finding's line is
/// written as a mark that no text holds, so that no finding runs into the next.
std::string writtenFindings(const RowFindings& found);
/// Adds to `found` what `writtenFindings` wrote. A line that cannot be read goes to `unread`, and the rest are read.
void readFindings(std::string_view text, RowFindings& found);

/// Reads the made-up records of the rows of `types` in the dictionary's language, which is loaded. Replaces the world
/// by the made-up cast.
RowFindings proofreadRows(const std::vector<int>& types);
/// The same for the rows given, which need not be the data's: a row as a writer is about to change it.
RowFindings proofreadRows(std::span<const chronicle::Row* const> rows);

} // namespace proofreading
