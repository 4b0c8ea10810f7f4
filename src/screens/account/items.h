// The two items that the game's server keeps for the account, and that the player uses from a character's sheet.
#pragma once

#include <array>

namespace root {

/// The item that is about to be used: 0 awakens a character to the past life, 1 cures.
inline int itemnum = 0;
/// How many of each item the account holds, as last heard.
inline std::array<int, 2> drugs{};

/// Uses item `itemnum` on the character `infoid` through the server, asking first what the account holds when none is
/// left here (`re81`, `re510`).
void al1();

} // namespace root
