// The proofreader's baselines as the simulator plays them: a life's run, or the made-up records of every row, read
// again and compared with its committed file, or written anew where no count rose unless the class was named.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "proofreading/proofreader.h"

namespace baselines {

/// Plays a baseline's run (the simulator's options), proofreading every line: the counts of each life. Sets `sound`
/// to whether the run broke no invariant.
using Play = std::function<std::vector<proofreading::Counts>(const std::string& run, bool& sound)>;

/// Plays the run of a baseline file and compares what the proofreader counts with it, printing the rises and the
/// falls apart; answers whether no count rose.
bool proofreadAgainst(const std::string& path, const Play& play);
/// Plays the runs of the baseline files side by side, each in a process of its own, and writes each file anew where no
/// count rose that `accept` does not name; prints the rises refused, the rises accepted and the falls apart.
bool rewrite(const std::vector<std::string>& paths, const std::vector<std::string>& accept, const Play& play);
/// Prints what the made-up records of every row show in both languages, with a line for each.
bool printRows();

} // namespace baselines
