// The composer's choice among a row's tellings. Where the rows of a type offer several (`turn(n)`, `inSlot(n)`), a
// record takes the first telling from its own turn on whose texts fit its persons by their marks, and, among those,
// one whose frame (the texts it reads, its names, titles and numbers aside) no record of the same type told within
// ten days on a page that lists it too, nor the same persons' same act within a month. What was told is worked out from the chronicle, so one chronicle always gives
// the same lines; nothing the world does depends on it.
#pragma once

#include <span>

namespace chronicle {

class Composer;

/// How many tellings the rows of a type offer to choose among: the most that one of their `turn(n)` or `inSlot(n)`
/// offers; 1 where none does.
int tellingsOf(int type);

/// By how many tellings the record's turns move on from its own (see `Composer::movedOn`). `composer` composes the
/// record at its own turn; `number` is its number in its life's chronicle, or -1 for a copy or a record the chronicle
/// lacks, which is held to the marks alone.
int chosenOffset(const Composer& composer, std::span<const int> record, bool ispast, int number);

} // namespace chronicle
