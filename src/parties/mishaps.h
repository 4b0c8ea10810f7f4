// Accidents, at a party or away from one, and who comes to the victim's aid.
#pragma once

/// What an accident does to its victim.
namespace Mishap {
constexpr int lastingMark = 3; ///< From here on, those whom the story needs are spared.
constexpr int goesMissing = 4;
} // namespace Mishap

/// The level of medicine that treating such a harm takes; 0 for an unknown one.
int medicineForMishap(int harm);

namespace dns {

/// An accident befalls `id1`. `c0` to `c2` are the party's kind and named person; a negative `c0` is a setting away
/// from any party. With `check0` a foreseen accident that is due comes first.
void randomevent183(int id1, int c0, int c1, int c2, int eventnum, bool check0);

} // namespace dns
