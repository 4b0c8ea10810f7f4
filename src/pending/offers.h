// Offers and invitations to the player. Each becomes a pending entry that waits for her answer.
#pragma once

#include "base/ints.h"

/// What the player is invited to do together.
namespace Activity {
constexpr int party = 0; ///< Going to a party.
constexpr int gardenStroll = 1; ///< A stroll in the imperial garden.
constexpr int temple = 2, lakeside = 3, tavern = 4, market = 5, musicHouse = 6, treasureShop = 7;
constexpr int quietTalk = 8; ///< Just the two of them.
constexpr int firstSkill = 10; ///< Practising skill 0; the other skills follow.
constexpr int lakesideWalk = 22; ///< Practising intrigue, which also leads to the lakeside.
} // namespace Activity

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
