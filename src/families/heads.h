// Who speaks for a family: the head of a household, of a wide family, and of each of the four great clans.
#pragma once

#include "base/ints.h"

namespace dns {

/// The head of the person's paternal household: its most influential elder or brother, else the person.
int getboss(int id);

/// The most influential grown man of the person's wide family, else the person.
int getbigboss(int id);

/// The head of the clan founded by `id`: the most influential adult of the male line, or -1.
int getpboss(int id);

/// The adult male-line descendants of `id`, living or dead, in order of descent.
Ints getpboss1(int id);

/// The head of the Xiao clan, or -1. A head stays in place until he dies or leaves. The four heads outlive a life:
/// a head found in one life is kept in the next while someone of his id is at hand there.
int xiaoboss();
/// The head of the Wang clan, or -1.
int wangboss();
/// The head of the Yuan clan, or -1.
int yuanboss();
/// The head of the Xie clan, or -1.
int xieboss();

/// Names the head of the Xiao clan; -1 has him chosen anew when next asked for.
void setXiaoboss(int id);

/// Chooses the head of the Wang clan anew, and gives him.
int resetwangboss();
/// Chooses the head of the Xie clan anew, and gives him.
int resetxieboss();

/// Forgets all four clan heads. A load does it, so that a loaded game does not hang on what was played before it.
void forgetClanHeads();

/// The topmost ancestor on the father's line.
int getancestor(int id);

/// Moves one person to a place, at most once a tick, and notes a parting from or a reunion with the one they love.
/// `checkpos` skips a person who is already there; `leavepos0child` has no effect.
void changefamipos(int pid, int pos, int eventnum, bool checkpos = true, bool leavepos0child = false);

} // namespace dns
