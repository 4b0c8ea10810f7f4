// The proofreader's committed baseline: what it counted in the lives of a reference run, so that a class whose count
// rises fails a test. A baseline file names the run by the simulator's options and lists the counts of each life:
//
//     run: --seed 41 --years 3 --player random --lang 0
//     [life 1]
//     12 | all: time of day contradicted by the words
//
// Measures are left out, since nothing is wrong when they rise. When a mend makes a count fall, the file is written
// anew by the simulator (`annals-sim --proofread-baseline FILE…`), and the lower count becomes the bar.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "proofreading/proofreader.h"

namespace proofreading {

struct Baseline {
    std::string run; ///< The simulator's options that play the run
    std::vector<Counts> lives; ///< What each life counted, classes only
};

/// Whether a key of the findings counts faults, which must not rise, rather than measuring.
bool isClass(std::string_view key);
/// Reads a baseline file's text; fails where it is malformed.
Baseline parseBaseline(std::string_view text);
/// The text of a baseline file, with a heading that says how to write it anew.
std::string baselineText(const Baseline& baseline);
/// The classes whose count rose over the baseline's, one line each: the class, the two counts and the rise.
std::vector<std::string> rises(const Counts& baseline, const Counts& now);
/// The classes whose count fell, in the same form.
std::vector<std::string> falls(const Counts& baseline, const Counts& now);

} // namespace proofreading
