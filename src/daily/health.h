#pragma once

// How an illness is likely to end.

#include "state/person.h"

/// Whether the character is ill, bears a lasting mark of injury, or has lost their memory.
bool issick(person& p);

/// The chance that a sick character dies in one daily update.
float deathrate(person& p);

/// The chance that a sick character recovers in one daily update.
float healrate(person& p);
