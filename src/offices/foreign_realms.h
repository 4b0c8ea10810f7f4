// Keeps the two foreign realms ruled and their armies led, from their royal houses or with men new to the world.
#pragma once

class person;

namespace dns {

/// Gives the foreign throne `job` a new ruler and re-ranks his house. `oldking` is the last ruler, or null.
void changeforiking(int job, person* oldking, int eventnum);

/// Fills the vacant army command `pjob` of a foreign realm.
void changepjob83(int pjob, int eventnum);

/// Makes a royal kinsman of the nation `ps` (8 or 9), a face from the past life if one fits. `eventnum` has no effect.
int creatrofori(int ps, int age, int eventnum = -1);

} // namespace dns
