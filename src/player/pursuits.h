// The first rules tried on anyone the player meets: what the two know and like, and whether they know each other at
// all. Each answers true when it has used up the meeting. `tid` is the person met and `lo` the `Outing`.
#pragma once

namespace dns {

/// In turn: illness, a contest, an old devotion, a commander's offer, a shared art, a few pointers, a confidence.
bool checkhobby(int tid, int lo);
/// The first meeting with a stranger who is not hostile.
bool checkfirstmeet(int tid, int lo);
/// Very rarely the player outdoes a close favourite at something.
bool checkskillev(int tid);

} // namespace dns
