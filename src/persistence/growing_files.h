// The files of a life that only grow: the chronicle's three logs and the faces with their index. A save appends to
// them, after the backup has copied them, so damage that befell one since the last save would pass into both sets and
// under everything appended later. Each save therefore first checks that they are as the last save left them, and
// writes any other anew from the state in memory.
//
// A set keeps the length and a digest of each of them beside them, in a file of its own, so that a bit changed where
// it lies is found too: by the save before it appends, and by a load, which refuses the set as for any other damage.
// A set from before this file had it is taken as it stands.
//
// The save is taken from the state at once and written by a worker, so what a rewrite needs is taken with it; the
// worker, which reads nothing else of the game, checks the files and rewrites them. The lengths are compared when the
// save is taken, at no cost; the digests, which read every byte, by the worker. When only the digest tells of damage,
// the worker stops before it has changed anything, and the save begins again with what a rewrite needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/content_digest.h"
#include "base/ints.h"
#include "persistence/save_sets.h"
#include "persistence/steps.h"

/// The growing files of a life, in the order in which a set's sums list them.
inline constexpr const char* growingFiles[] = {"persons_log", "persons_log_index", "persons_log_readable",
                                               "persons_face_new", "persons_index"};
/// The file of a life's set that holds the sums of its growing files.
inline constexpr const char* growingSumsFile = "growing_sums";

using GrowingSum = FileSum;
/// The sum of each growing file; none for one that is missing.
using GrowingSums = std::map<std::string, std::optional<GrowingSum>>;
/// The digests of the growing files that a save is writing; none for one that is missing.
using GrowingDigests = std::map<std::string, std::optional<ContentDigest>>;

GrowingSums sumsOf(const GrowingDigests& digests);
/// The text of the sums file, which also declares how many persons the set holds, and its inverse, which fails on
/// anything else.
std::string sumsText(const GrowingSums& sums, std::optional<int> persons = std::nullopt);
GrowingSums readSums(std::string_view text);
/// How many persons a sums text declares; none in sums written before they declared it. Fails as `readSums` does.
std::optional<int> declaredPersons(std::string_view text);
/// The most bytes that a log of the chronicle can hold in a life of `persons` persons at `slot`: 2 KiB for each
/// person and each month begun, some fourteen times what the shipped court and one sixteen times as populous write,
/// and 16 MiB besides.
std::size_t largestLog(int persons, int slot);

/// What a save takes so that its worker can write the growing files anew.
struct GrowingFiles {
    /// Each file as the last save or load left it; empty when unknown, as at a life's first save, which writes them
    /// all anyway.
    GrowingSums sums;
    /// Whether the contents below are taken: when the files are not as left, or the current set is first to be
    /// restored from a backup, which can only be checked once it is.
    bool taken = false;
    int persons = 0; ///< Of the life, as the save takes it: as many as the set holds once it is written, or more.
    Ints content, index, readable; ///< The records that the last save wrote.
    std::vector<Ints> faces; ///< Every person's face.
};

/// What the worker throws when a digest shows a change that nothing was taken to mend. It has changed nothing.
class GrowingFilesChanged : public StepFailure {
public:
    GrowingFilesChanged() : StepFailure("0savechanged") {}
};

/// Remembers the sums of the growing files of the life's current set, after a save or a load.
void noteGrowingFiles(int life, GrowingSums sums);
/// Takes what a save of the state in memory may need to mend the growing files of the current set; all of it when
/// `restoring`.
GrowingFiles takeGrowingFiles(int life, bool restoring);
/// Checks each growing file of the life's current set against what the last save left, and writes whole, from what
/// was taken, each that differs; `mended` tells whether it did. Gives the digests of the files as they then are.
/// Throws `GrowingFilesChanged` when one differs and nothing was taken.
GrowingDigests checkGrowingFiles(const GrowingFiles& taken, int life, bool& mended);
/// Writes the sums of the growing files into the set, with the persons that it holds; gives the text written.
std::string writeSums(SaveFolder folder, const GrowingDigests& digests, int persons);
