// Who heals for the player: she herself when she is skilled enough, otherwise the court physician, who resents being
// sent for unless he loves her.
#pragma once

namespace dns {

/// The player meets `tid`, and one of the two may treat the other. True when that used up the meeting.
bool checkheal(int tid);
/// The court physician, if the player's own medicine is below level `lv` and he will come for her; else -1.
/// With `checkflag10` he must not be busy.
int checkcanuse3003(int lv, bool checkflag10);
/// Books the physician `id3003`'s treatment of `id1`: the patient's thanks, his fame, and the favour it costs.
void sub3003lo(int id1, int id3003);

} // namespace dns
