// The scenes of an ordinary meeting, which follow the mark that the player has given the other person: spite for those
// she dislikes, courtship for her beloved, company for her favourites, and for the rest whatever their own feelings
// make of it. A scene's number picks its text. Each rule answers true when it has recorded a scene.
#pragma once

#include <string_view>

#include "player/encounter.h"

/// Counters in `dns::ints` of how good a customer the player is.
inline constexpr std::string_view tavernCustom = "job3009love", treasureShopCustom = "job3012love";

namespace dns {

/// The player meets `tid` at the `Outing` `lo`, among the people `cc`. False when nothing came of it.
bool checkonstar3(int tid, int lo, const Ints& cc);

} // namespace dns

/// The player takes it out on someone she dislikes.
void spiteDisliked(const Meeting& meeting);
/// One of her cruelties to a servant: from scene 4 on they are harsh, and scene 5 makes the servant ill.
void harryServant(person& servant, int scene, int harshLoss = -5, int mildLoss = -3);

/// The player spends the day with her beloved. False when she cannot pay for it.
bool courtBeloved(const Meeting& meeting);
/// The player's husband or a lover may have a private hour with her.
bool meetLover(const Meeting& meeting);
/// Someone in love with the player may show it.
bool meetAdmirer(const Meeting& meeting);

/// The player spends time with a close favourite. False when she cannot pay for it.
bool keepFavouriteCompany(const Meeting& meeting);
/// The player meets someone for whom she has no plans.
bool meetAcquaintance(const Meeting& meeting);

/// Counts the player's custom at the tavern or the treasure shop.
void countCustom(int place);
/// Spends `price` if the player has at least `needed`.
bool spend(int price, int needed = 100);
/// The censors may hear that the player was at the music house, or that she `paid` for her pleasures.
void riskCensure(int place, bool paid);
/// The art (`Office::musician`, `singer` or `dancer`) of an entertainer or a pupil of the music house.
int artOf(const person& p);
/// Whether `p` is still learning at the music house.
bool isMusicPupil(const person& p);
