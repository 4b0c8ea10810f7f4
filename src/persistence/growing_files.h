// The files of a life that only grow: the chronicle's three logs and the faces with their index. A save appends to
// them, after the backup has copied them, so damage that befell one since the last save would pass into both sets and
// under everything appended later. Each save therefore first checks that they are as the last save left them, and
// writes any other anew from the state in memory.
//
// The save is taken from the state at once and written by a worker, so what a rewrite needs is taken with it; the
// worker, which reads nothing else of the game, checks the files and rewrites them.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/ints.h"

/// What a save takes so that its worker can write the growing files anew.
struct GrowingFiles {
    /// The length of each file as the last save or load left it (none when it was missing); empty when unknown, as
    /// at a life's first save, which writes them all anyway.
    std::map<std::string, std::optional<std::size_t>> lengths;
    /// Whether the contents below are taken: when the files are not as left, or the current set is first to be
    /// restored from a backup, which can only be checked once it is.
    bool taken = false;
    Ints content, index, readable; ///< The records that the last save wrote.
    std::vector<Ints> faces; ///< Every person's face.
};

/// Remembers the lengths of the growing files of the life's current set, after a save or a load.
void noteGrowingFiles(int life);
/// Takes what a save of the state in memory may need to mend the growing files of the current set.
GrowingFiles takeGrowingFiles(int life, bool restoring);
/// Writes whole, from what was taken, each growing file of the life's current set that has changed since the last
/// save; true when it did.
bool mendGrowingFiles(const GrowingFiles& taken, int life);
