#pragma once

// Amnesia. What a character forgets is kept in an archive, a frozen copy of the record, and is merged with the new
// life's feelings when the memory comes back.

#include "state/person.h"

/// The character forgets every love, loyalty and misdeed. With `b1` only the archive is made.
void lostmemory(person& p, bool b1 = false);

/// The character regains what the archive holds; nothing happens without one.
void recovermemory(person& p, int eventnum);
