#pragma once

// A character's second step, taken about every ten days: lessons, patronage, work and pastimes.

#include "state/person.h"

/// Spends the slot on learning, work or a pastime, and records at most one event.
void addday0(person& p);
