// When someone's loyalty toward a person changes, those who side with them follow a part of the way: parents, mentor,
// partner, children, pupils and siblings, and the nearest people of each of these.
#pragma once

class person;

/// A part of an amount, in single precision and cut toward zero.
inline int shareOf(int amount, float factor) { return static_cast<int>(static_cast<float>(amount) * factor); }

/// Passes shares of `p`'s change of loyalty toward `target` on to `p`'s circle; with `heat` they may end in enmity.
void spreadLoyalty(const person& p, int target, int change, bool heat);
