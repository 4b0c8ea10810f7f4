// An awakened character remembers the past life: its skills and feelings return, and so does what it had learnt about
// its own birth and its rescuer.
#pragma once

class person;

/// What follows from `Tag::awakened`. Nothing, for someone who did not exist in the past life.
void awaken(person& p, int eventnum);
