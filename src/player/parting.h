// Parting. Once a year the player may try to end her betrothal or marriage; a mightier partner or family can refuse.
// A favourite of her household she can dismiss at any time.
#pragma once

/// Whether `id` is the player's partner, and she has not raised the matter this year.
bool mayPartFrom(int id);
/// Whether `id` is a favourite of the player's household.
bool mayDismissFavourite(int id);
/// Dismisses a favourite, who resents it.
void dismissFavourite(int id);

namespace root {

/// Tries to part from the partner `id`, and tells the answer.
void showinfoact5(int id);

} // namespace root
