// Offers and invitations to the player. Each becomes a pending entry that waits for her answer.
#pragma once

#include "base/ints.h"

namespace root {

/// An invitation to an outing: [due slot, activity, inviter], and for activity 0 the key of the party to go to.
void senddate(const Ints& content);
/// An invitation to the planned party `num`.
void sendparty(int num);
/// A merchant's item, on offer until `endtime`.
void addshopitem(int item, int cost, int endtime);
/// An estate of `id0`, on offer until `endtime`.
void sendestate(int id0, int cost, int endtime);

} // namespace root
