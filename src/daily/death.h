#pragma once

// The end of a life, and what it changes in the world: the kin are told and mourn, the servants find a new master, posts
// and titles pass to heirs, and someone holds a funeral banquet. The death itself is recorded by whatever caused it.

#include "state/person.h"

/// Ends the character's life; what follows is recorded under `eventnum`. `changejob` settles the succession and
/// `withdeadhis` tells the kin. The funeral banquet is held whatever `withparty` says.
void dead(person& deceased, int eventnum, bool changejob = true, bool withparty = true, bool withdeadhis = true);

/// Tells kin, teacher, pupils, lovers and followers of a death, each once.
void announceDeath(person& deceased, int eventnum);

/// Tells one relative that `tid`, their `rela`, has died; they mourn, and put off a wedding.
void deadhis(person& relative, int rela, int tid, int eventnum);
