#pragma once

// Sanctions, from a reprimand to the death of a whole house. The caller has decided the guilt and the level; this
// only carries the sentence out.

#include "state/person.h"

/// Applies the punishment `num`. `npcid` is the punisher (-1 the ruler, -2 nobody) and `temppos` the place of an exile
/// (-1 draws one).
void punish(person& p, int num, int npcid, int eventnum, int temppos = -1);
