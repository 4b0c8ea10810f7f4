#pragma once

// A family's name and standing: taking another's surname, leaning on a court of law, and the tests whether an identity
// has a history and whether a house is of no account.

#include "state/person.h"

/// Takes the family name, home province and place of `pid`.
void changelastname(person& p, int pid);

/// Takes the given family name, province and place, and passes them down to the children who bore the old name.
void changelastname0(person& p, int pnamel, bool pnamels, int pprov, int ppos);

/// Whether the character was once rescued, or believes so.
bool isdidsave(person& p);

/// Whether the character's identity has changed at some time.
bool isdidlost(person& p);

namespace dns {

/// The over-mighty official `bahuid` interferes in case `p` of the law office's list `i`.
void bahudestorycase(int bahuid, int i, int p, int eventnum);

/// Whether `id` is nobody, or a commoner without standing.
bool checkcanjian0(int id);
/// Whether `id` and all their ancestors up to the great-grandparents are without standing.
bool checkcanjian1(int id);
/// Whether `id`, their partner, the ancestors of both and the children are all without standing.
bool checkcanjian(int id);

} // namespace dns
