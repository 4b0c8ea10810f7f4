// Gifts. The player's items come in three grades for each of twelve arts. What one earns depends on the receiver's
// tastes and greed, on the occasion, and on how far above the receiver she stands.
#pragma once

/// The number of kinds of item.
inline constexpr int itemKinds = 36;
/// An item's index is its art, a `Skill`, times this, plus its grade from 0, the finest.
inline constexpr int gradesPerArt = 3;

/// What the player can bring to a party in place of an item. An item is stored as its index plus 1.
namespace PartyGift {
constexpr int music = -1; ///< she plays for the host
constexpr int dance = -2; ///< she dances for the host
constexpr int nothing = -3; ///< she comes empty-handed
} // namespace PartyGift

/// How many of an item the player owns.
int itemCount(int item);
/// How many of them are promised to coming parties.
int itemsReserved(int item);
/// Whether she owns one that is not promised to a party.
bool hasSpareItem(int item);
/// Whether the player may give `id` a gift now: one a day.
bool mayGiveTo(int id);
/// Gives an item from the sheet and tells how it was taken; nothing happens when she owns none.
void giveItem(int id, int item);

/// Whether the party of the pending invitation `prehisnum` is still planned, so that a gift can be chosen.
bool mayChoosePartyGift(int prehisnum);

namespace root {

/// Hands an item over, from the sheet or (`notonparty` false) at a party. True when it delighted a party's host.
bool sendgift0(int id, int gift, bool notonparty);
/// Accepts the pending invitation `prehisnum`, bringing `choice`: an item's index plus 1, or a `PartyGift`.
void choosegift(int prehisnum, int choice);

} // namespace root
