// The composer's choice among a row's tellings. Where the rows of a type offer several (`turn(n)`, `inSlot(n)`), a
// record takes, of the tellings whose texts fit the persons bound to each role by their marks (age, sex, standing),
// the first from its own turn on whose frame (the texts it reads, "again" aside) none of the same persons had in the
// last ten days, whatever the act, nor the player's page, which holds her feed. Where each was told, it takes the one
// told longest ago. What was told is worked out from the chronicle, each record once and in its order, and nothing
// is drawn: one chronicle always gives the same lines, and nothing the world does depends on them.
#pragma once

#include <span>

namespace chronicle {

class Composer;

/// How many tellings the rows of a type offer to choose among: the most that one of their `turn(n)` or `inSlot(n)`
/// offers; 1 where none does.
int tellingsOf(int type);

/// By how many tellings the record's turns move on from its own (see `Composer::movedOn`). `composer` composes the
/// record at its own turn; `number` is its number in its life's chronicle, or -1 for a copy. A copy of the chronicle's
/// latest record (the feed's line, composed as the record is made) is that record; any other is held to the marks
/// alone.
int chosenOffset(const Composer& composer, std::span<const int> record, bool ispast, int number);

} // namespace chronicle
