#pragma once

// The small moves that death, sentences and changes of identity all make on a character's bonds: to a partner, a
// mentor, a master and the parents.

#include "state/person.h"

/// Whether the character is betrothed and not yet married.
inline bool awaitsWedding(const person& p) { return p.waitm >= 1; }

/// Ends the betrothal or the marriage, whichever it is; `showhis` records the end of a betrothal.
void endMatch(person& p, int eventnum, bool canregret, bool showhis);

/// Recomputes the title that a living partner holds through `p`. Returns that partner, or null.
person* retitlePartner(const person& p);

/// Leaves the mentor's school.
void leaveMentor(person& p);

/// Takes the servant out of the household of `master`.
void releaseServant(person& master, person& servant);

/// Moves the servant from one household to another.
void passServant(person& master, person& servant, person& newMaster);

/// Leaves the legal parents for new ones; -1 stands for none.
void changeParents(person& child, int fa, int mo);

/// `partner` gives up waiting for `formerSelf`, and feels for `present` what is left of that love and loyalty.
void giveUpPartner(person& partner, person& formerSelf, person& present);

/// Cuts a love between the two, either way, to just short of being in love.
void coolForbiddenLove(person& a, person& b);

/// The relatives whom `p` may not love; the ruler is never barred.
Ints barredKin(const person& p, bool isblood);

/// `p` becomes the birth parent of the children born to `otherSelf`, another record of the same person.
void takeBirthChildren(person& p, const person& otherSelf);
