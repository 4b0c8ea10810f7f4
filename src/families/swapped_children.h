#pragma once

// Babies swapped at birth. Each record stays with the family that raises it and only the birth parents tell the
// truth, until it comes out and the children may change places.

#include "state/person.h"

namespace dns {

/// Records the swap of two newborns, when one is fated for the mother of `cid`.
void changechilds(int cid, int cid0, int eventnum);

/// Exchanges the bodies, inborn traits and birth parents of two babies; `num1` is 1 when it was done on purpose.
void dochangechilds(int id1, int id2, int num1);

/// The truth about `id0` and its double comes out. `withoutheat` spares them the hostile reactions, and `withoutlog`
/// leaves the homecoming of `id0` untold.
void setchangechildreturnhome(int id0, int eventnum, bool withoutheat, bool withoutlog);

/// Whether `p0` goes to its birth family; `p0huan` says that it is willing.
bool childchange0(person& p0, person& p1, bool p0huan, int eventnum, bool withoutlog);
/// How `p0` takes to its double, given who goes home.
void childchange1(person& p0, person& p1, bool p0huan, bool p1huan, int eventnum);
/// What becomes of the match and the loves of `p0` after the change.
void childchange2(person& p0, person& p1, int eventnum);
/// What becomes of the servants of `p0` after the change.
void childchange3(person& p0, person& p1, int eventnum);

} // namespace dns
