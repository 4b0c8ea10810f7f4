// Questions about a character's nearest family, and the two bonds beside blood: mentor and pupil, master and servant.
// Sets of kin come back as lists without repeats, in the order in which their members were found.
#pragma once

#include <vector>

#include "base/ints.h"

class person;

/// An elder who cares for a character, and what the character is to that elder (a `Relation`).
struct CaringElder {
    int id;
    int relation;
};

/// The father by birth.
int getfa(const person& p);
/// The mother by birth.
int getmo(const person& p);
/// The legal father, or else the legal mother.
int getfamifa(const person& p);
/// The number of living legal children.
int livecdsnum(const person& p);
/// The legal children of both legal parents, `p` included.
Ints getbros(const person& p);
/// Living siblings and cousins, `p` included: only those at `p`'s place, the unmarried, or those not busy, as asked.
Ints getbroswithfami(const person& p, bool withpos, bool notmarry, bool checkflag10);
/// Unattached siblings and paternal cousins of `p`'s sex and about `p`'s age at the same place, `p` included.
Ints getsisterswithage(const person& p);
/// The parents, step-parents and elder siblings at hand who are fond of `p`.
std::vector<CaringElder> getfamiolder(const person& p);
/// The living close family: `p`, parents, grandparents, their mentors, children and, `withapps`, pupils.
Ints getsfami(const person& p, bool withapps);
/// The living men of the paternal line who are not hostile to `p`.
Ints getsfamisex3(const person& p);
/// `tid` is a legal parent or a child of one.
bool issfami(const person& p, int tid);
/// `id0` is the father, the mentor or a grandparent.
bool checkeldership(const person& p, int id0);
/// `p` is older than `id0`, or was born on the same day.
bool isoldthan(const person& p, int id0);
/// What `p` calls the sibling `id0` (a `Relation`).
int resisterrela(const person& p, int id0);
/// Whether `one` was born before `other`, by the date of birth; of twins, the one entered first.
bool bornBefore(const person& one, const person& other);
/// What `relative` is to `p` as a `Relation` when a parent, a child, a sibling or the spouse; -1 for anyone else.
int closeKinRelation(const person& p, const person& relative);
/// Whether two are of one family, as a name would tell them apart: one stands among the other's parents and
/// grandparents, or they share one. Brothers, cousins, a father and son, an uncle and nephew are; in-laws are not.
bool ofOneFamily(const person& one, const person& other);
/// Whether `p` was wed to `spouse`, not merely betrothed, on slot `slot`, as seen on slot `now` when they are wed still.
/// The years married tell the year of the wedding but not its day, so a slot of that year answers no: a line that
/// cannot be sure of the marriage names the spouse by title, which stays true either way.
bool wedOn(const person& p, const person& spouse, int slot, int now);
/// The `Relation` of a relative who stands accused (`h` as for `dns::checkonls`); -1 for none.
int checkfamionls(const person& p, int h);
/// That relative's id; -1 for none.
int checkfamionlsid(const person& p, int h);
/// May be made to share a relative's punishment.
bool canfami3(const person& p);

/// Makes `id0` the mentor; both gain loyalty, which spreads to their kin unless `isaddlo0`.
void setma(person& p, int id0, bool isaddlo0);
/// `p` enters the service of `id0`.
void setmaster(person& p, int id0);
/// `p` leaves the master's service.
void removemaster(person& p);
