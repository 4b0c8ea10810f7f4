// The editor's own clock and its view of the chronicle. The tick is a reduced one: characters age, children are born,
// cases are judged and offices filled, and nothing else happens.
#pragma once

#include "base/ints.h"
#include "base/ordered.h"

class person;

namespace addp {

/// The key of `ehistory` that stands for the whole world.
inline constexpr int wholeWorld = -1;
/// The numbers of the records that the last run made, by the character or `wholeWorld` under whom they are listed.
inline OrderedMap<int, Ints> ehistory;

/// Lives through one slot.
void addtime();
/// Empties the chronicle and everyone's record numbers, lives through one slot and notes its records in `ehistory`.
void runSlot();

/// The slot of the latest record that concerns `p`; 0 without any.
int latestRecordSlot(const person& p);

} // namespace addp
