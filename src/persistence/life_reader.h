// Reads one life from one save set: this life or the past one, by the same routine.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/routine.h"
#include "persistence/growing_files.h"
#include "persistence/save_sets.h"

class PersonTable;

/// Shows a status line, with how much of the life has been read, from 0 to 1.
using LifeProgress = std::function<void(const std::string& status, float done)>;

/// The large buffers into which a life's files are read and unpacked. The reading of one life leaves them to the
/// next, so that a load takes and clears that memory once.
struct ReadBuffers {
    std::string log;
    std::vector<std::string> packed, unpacked; ///< By file of persons.
};

/// Gives the faces of the preset world when the reading of a life comes to them; they must live as long as it.
using PresetFaces = std::function<const std::vector<Ints>&()>;

/// Fills the cleared state of the chosen life, over a few frames. Fails with a `StepFailure` on anything unsound, and
/// when the growing files differ from the sums that the set keeps of them. `sums`, if given, receives those of the
/// files read; `buffers`, if given, must outlive the routine. `takenUnchecked`, if given, tells whether the growing
/// files were taken as they stand, their sums damaged and no other set holding the life.
Routine readLife(SaveFolder folder, bool ispast, PresetFaces presetFaces, LifeProgress progress,
                 GrowingSums* sums = nullptr, ReadBuffers* buffers = nullptr, bool* takenUnchecked = nullptr);

/// Reads a pair of files into a store. `key` starts the report of a failure, `rebuildKey` that of an unfit pair.
template <class Value>
void readStore(SaveFolder folder, std::string_view name, Store<Value>& store, const std::string& key,
               const std::string& rebuildKey);

/// A person whom the links of kin, service or feeling name but the table lacks; -1 when there is none. This is how a
/// lost file of persons shows.
int findMissingPerson(const PersonTable& persons);
