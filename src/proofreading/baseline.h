// The proofreader's committed baselines: what it counted in a reference run, so that a class whose count rises fails
// a test. A baseline file names the run by the simulator's options and lists the counts of each life:
//
//     run: --seed 41 --years 3 --player random --lang 0
//     [life 1]
//     12 of 277690 | all: time of day contradicted by the words
//
// A life's count is held as a rate, the lines of the class among the lines of its kind ("all", "feed" or "pages"), so
// that a run that writes more or fewer lines is held to the same share. The rows' baseline has the run
// "--proofread-rows" and a single list of plain counts, one for each row, variant, language and class:
//
//     run: --proofread-rows
//     [rows]
//     1 | 1 | 99 [p6=3] | p6=3 | a marked word said twice in one line
//
// Measures are left out, since nothing is wrong when they rise. The simulator writes a file anew
// (`annals-sim --proofread-baseline FILE…`) and refuses where a count rose, unless `--accept` names the rise: its
// whole key, or `CLASS=N`, the class wherever it is counted with the number of rises the writer expects of it, so that
// a class named for one rise does not let every other rise of its kind through unseen.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "proofreading/proofreader.h"

namespace proofreading {

/// A count of a baseline: the lines of a class and, for a life, how many lines of its kind there were; 0 for a
/// plain count, compared as it is.
struct Count {
    int lines = 0;
    int of = 0;
    bool operator==(const Count&) const = default;
};

using Bar = std::map<std::string, Count>;

struct Baseline {
    std::string run; ///< The simulator's options that play the run
    std::vector<Bar> lives; ///< What each life counted, classes only; the rows' baseline has one list
};

/// The run of the rows' baseline.
inline constexpr std::string_view rowsRun = "--proofread-rows";

/// Whether a key of the findings counts faults, which must not rise, rather than measuring.
bool isClass(std::string_view key);
/// Reads a baseline file's text; fails where it is malformed.
Baseline parseBaseline(std::string_view text);
/// The text of a baseline file, with a heading that says how to write it anew.
std::string baselineText(const Baseline& baseline);
/// The classes of a life's findings, each with the number of lines of its kind.
Bar barOf(const Counts& findings);
/// Plain counts, as the rows' baseline holds them.
Bar plainBar(const Counts& counts);

/// The classes whose count (or, where both sides know it, rate) rose over the baseline's, one line each: the class,
/// the two counts and the rise.
std::vector<std::string> rises(const Bar& baseline, const Bar& now);
/// The classes whose count fell, in the same form.
std::vector<std::string> falls(const Bar& baseline, const Bar& now);

/// Whether the key counts the class `name`: the whole key, or the class alone, without where it was counted ("a lesson"
/// for "feed: a lesson", or the last part of a row's key).
bool counts(std::string_view key, std::string_view name);

/// What one `--accept` names: a whole key, which lets that count rise, or, written "CLASS=N", a class wherever it is
/// counted (see `counts`) together with the number of rises that it is to let through over all the files written.
struct Acceptance {
    std::string name;
    int rises = -1; ///< How many rises the class must show; -1 for a whole key
};
/// Reads an argument of `--accept`; fails on "CLASS=" without a number.
Acceptance acceptanceOf(std::string_view argument);

/// A baseline written anew over the one before it.
struct Rewrite {
    std::vector<std::string> rises; ///< Rises that no `--accept` named: the file is not written
    std::vector<std::string> accepted; ///< Rises that were named, and go into the file
    std::vector<int> acceptedBy; ///< For each accepted rise, the place of the acceptance that named it
    std::vector<std::string> falls;
    bool refused() const { return !rises.empty(); }
};

/// Compares the counts of a run played anew with its baseline, life by life ("life 2: …" where there are several);
/// a rise stands only where `accept` names it.
Rewrite rewrite(const Baseline& before, const Baseline& now, std::span<const Acceptance> accept);

/// Holds each "CLASS=N" of `accept` to its number over all the files: where the class rose in another number of
/// places, none of its rises is accepted. Answers a line for each class so held back.
std::vector<std::string> holdToTheirNumbers(std::span<Rewrite> files, std::span<const Acceptance> accept);

} // namespace proofreading
