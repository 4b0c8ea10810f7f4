// Parties are planned ahead, as records [slot, place, kind, host, further persons...] in `dns::preparties`.
#pragma once

#include "base/ints.h"

namespace dns {

/// Plans a party and answers its key; -1 when an equal one is planned already.
int addparty(Ints content);
/// Forgets a party, with its invitation, its extra guests and the gift that the player chose for it.
void removepreparties(int num);
/// Drops the parties that are over and cancels those that can no longer take place.
void prepartyclear();

} // namespace dns
