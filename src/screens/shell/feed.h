// What the main screen shows of the passing days: the rows of the chronicle's feed and of the pending list, revealed
// one a frame while time waits for them, and the notices of changed feelings and skills.
#pragma once

#include <deque>

#include "base/ints.h"
#include "base/routine.h"
#include "screens/layers.h"

namespace root {

inline std::deque<Node> forshowpasthis; ///< Feed rows that are built but still hidden, oldest first.
inline std::deque<Node> forshowpasthis1; ///< Feed rows that have been revealed, oldest first.
inline std::deque<Node> forshowprehis; ///< Rows of the pending list that are built but still hidden.

/// Builds the feed's row for a new history record and queues it. A record without a text gets none.
void addpasthis(IntSpan record);
/// Reveals one row of each queue in every frame and keeps the feed to its last fifty. Never ends.
Routine showpasthis();
/// Scrolls the pending list to its bottom in the next frame.
Routine setrrecth();
/// Scrolls the feed to its top in the next frame.
Routine setlrecth();

/// Shows one queued change notice every three quarters of a second while a life is played. Never ends.
Routine showchangelo();

} // namespace root
