// Who is married, who is free to marry or to elope, and the undoing of a union. Betrothals and weddings themselves
// are in families/.
#pragma once

class person;

/// Has a living spouse or is bound to the throne; `withpre` also counts a betrothal.
bool ismarried(const person& p, bool withpre);
/// Free to be betrothed. Only adults ever are, whatever `withage` says.
bool canmarry(const person& p, bool withage = true);
/// Nothing keeps the character from proposing.
bool canpropose(const person& p);
/// Bears one of the four blemishes.
bool isdefo(const person& p);
/// `p` and `id0` love each other enough, and are free enough, to run away together.
bool checkcanelop(const person& p, int id0);
/// Ends the engagement, recording it when `showhis`; one of the two may regret it. True when it was ended.
bool breakpremarry(person& p, int eventnum, bool canregret, bool showhis);
/// Ends the marriage; either may regret it. True when it was ended.
bool breakmarry(person& p, int eventnum, bool canregret);
