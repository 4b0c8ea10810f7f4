// The plot. Some characters of the preset world follow a script beside their daily lives: a chain of steps, each of
// which waits for its date, for the story's flags and for the people it needs.
#pragma once

class person;

/// The story step on the morning of a character's schedule day: court politics, the two wars, the foreign thrones.
void checkwar(person& self);

/// The story step just before each of a character's daily updates: the private storylines.
void checkwar1(person& self);

/// The ruler's own story step, which takes the place of all others for him.
void kingadddayfist(person& ruler);
