#pragma once

// Feelings that spread from a pair to those around them: two houses reconciled or at odds, and the jealousy that a new
// child stirs in a household.

#include "state/person.h"

namespace dns {

/// Parents, partner, children and the father's other children, each once.
Ints strongrela(int id);
/// The mentor and the apprentices.
Ints weekrela(int id);

/// Makes two characters and their circles friends or, with `sub`, enemies.
void allsublo(int id1, int id2, bool sub);

/// The partner and the other children of `faid` may grow cold toward the new child `cid`.
void newbrosublo(int faid, int cid, int eventnum);

} // namespace dns
