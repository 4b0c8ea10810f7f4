// Event types of pregnancy, birth and mistaken identities.
// The arguments follow each meaning; "titled" is the pair of a title code and a person id.
#pragma once

namespace Event {

constexpr int swapParentsPunished = 8; ///< The couple who swapped their baby into a rich house are punished. (wronged father, culprit, second culprit or 0, child, other child)
constexpr int amnesiacSpurnsPartner = 56; ///< An amnesiac coldly turns a former partner away. (amnesiac, partner, amnesiac has a spouse, former self)
constexpr int elopersBetrothed = 58; ///< Two who eloped pledge themselves under their new names. (titled one, titled other; couple: one and other) [adults]
constexpr int givesBirth = 77; ///< A child is born. (titled mother, child, second child, birth kind, mother in danger, father deceived, born away, father, real father)
constexpr int husbandFindsAbortifacient = 81; ///< A husband finds his wife about to end her pregnancy. (titled husband, wife, manner)
constexpr int endsPregnancy = 82; ///< A wife ends her pregnancy. (titled wife, partner finds out, reason)
constexpr int suspectsSwappedChild = 110; ///< Notices a likeness and starts asking about a swapped child. (titled seeker, party kind, titled presider, titled child, titled other child, kind of swap)
constexpr int warmsToSwappedChild = 111; ///< Feels drawn to a swapped child without knowing why. (titled relative, party kind, titled presider, titled child, titled other child, kind of swap)
constexpr int babiesSwapped = 141; ///< Two mothers' babies are exchanged. (titled first mother, titled second mother, on purpose, first baby, second baby, awakened helper)
constexpr int lostChildClaimed = 254; ///< A lost child is brought home, or an impostor in its place. (titled seeker, titled claimant, earlier impostor, still alive, the lost child)

} // namespace Event
