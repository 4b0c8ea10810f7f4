// Holding a party: its guests gather, and its incidents take their course.
#pragma once

namespace dns {

/// Holds the planned party `num`, with the player among the guests when `withPlayer`.
void cparty(int num, bool withPlayer);

} // namespace dns
