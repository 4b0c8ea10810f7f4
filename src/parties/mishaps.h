// Accidents, at a party or away from one, and who comes to the victim's aid.
#pragma once

namespace dns {

/// An accident befalls `id1`. `c0` to `c2` are the party's kind and named person; a negative `c0` is a setting away
/// from any party. With `check0` a foreseen accident that is due comes first.
void randomevent183(int id1, int c0, int c1, int c2, int eventnum, bool check0);

} // namespace dns
