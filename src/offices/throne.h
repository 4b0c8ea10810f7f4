// The ruler's sons and the power behind the throne. While the throne is empty there are no sons, and nobody controls
// or is loved by the ruler.
#pragma once

#include "base/ints.h"

namespace dns {

/// The ruler's living sons.
Ints kingsons();

/// The ruler's living sons of 16 or more.
Ints lkingsons();

/// How many living sons the ruler has.
int kingsonnum();

/// The first son born of the ruler's chief wife, or -1.
int firstkingson();

/// Who really rules: the more influential of the dowager and the ruler, or -1.
int getkingdomboss();

/// Whether the ruler does as the player wishes; `withmo` also counts the dowager's fondness for the player.
bool cancontrlking(bool withmo);

/// Whether the ruler's story has made him devoted to the player, and he still is.
bool iskinginlove();

} // namespace dns
