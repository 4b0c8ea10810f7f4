// The people of a household in the wider sense: the ruler's consorts, a family's marriageable daughter, a person's
// descendants and an official's subordinates.
#pragma once

#include "base/ints.h"

namespace dns {

/// The ladies of the inner palace who are present and not busy.
Ints getallhougong();

/// The living wives of the ruler; `checkleave` also drops those who have left.
Ints getallwife(bool checkleave);

/// The young woman of `tid`'s family who would best suit the ruler as a bride, or -1.
int getfamidaughter(int tid);

/// A person's children, grandchildren and great-grandchildren (one may be listed twice).
Ints getchild(int pid);

/// The living members of the person's department who have less influence. The two options have no effect.
Ints getunder(int pid, bool eney = false, bool withpar = false);

} // namespace dns
