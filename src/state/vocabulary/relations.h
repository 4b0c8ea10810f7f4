// The sexes, and the relation codes that records carry; a code's word is the text "srela" + code.
#pragma once

namespace Sex {
constexpr int male = 3; ///< A man or boy
constexpr int female = 4; ///< A woman or girl
} // namespace Sex

/// What one person is to another.
namespace Relation {
constexpr int elderBrother = 1; ///< Elder brother
constexpr int youngerBrother = 2; ///< Younger brother
constexpr int elderFellowPupil = 3; ///< An older man under the same mentor
constexpr int youngerFellowPupil = 4; ///< A younger man under the same mentor
constexpr int mentor = 5; ///< Mentor
constexpr int father = 6; ///< Father
constexpr int mother = 7; ///< Mother
constexpr int elderSister = 8; ///< Elder sister
constexpr int youngerSister = 9; ///< Younger sister
constexpr int elderFemaleFellowPupil = 10; ///< An older woman under the same mentor
constexpr int youngerFemaleFellowPupil = 11; ///< A younger woman under the same mentor
constexpr int wife = 12; ///< Wife
constexpr int fiancee = 13; ///< Betrothed bride
constexpr int son = 14; ///< Son
constexpr int daughter = 15; ///< Daughter
constexpr int pupil = 16; ///< Pupil
constexpr int husband = 17; ///< Husband
constexpr int fiance = 18; ///< Betrothed groom
constexpr int sonsDaughter = 20; ///< Granddaughter through a son
constexpr int sonsSon = 21; ///< Grandson through a son
constexpr int daughtersDaughter = 22; ///< Granddaughter through a daughter
constexpr int daughtersSon = 23; ///< Grandson through a daughter
constexpr int elderFemaleCousin = 24; ///< Outside the male line
constexpr int elderMaleCousin = 25; ///< Outside the male line
constexpr int elderFemaleClanCousin = 26; ///< Through the father's father
constexpr int elderMaleClanCousin = 27; ///< Through the father's father
constexpr int youngerFemaleCousin = 28; ///< Outside the male line
constexpr int youngerMaleCousin = 29; ///< Outside the male line
constexpr int youngerFemaleClanCousin = 30; ///< Through the father's father
constexpr int youngerMaleClanCousin = 31; ///< Through the father's father
constexpr int sistersDaughter = 32; ///< Niece through a sister
constexpr int sistersSon = 33; ///< Nephew through a sister
constexpr int brothersDaughter = 34; ///< Niece through a brother
constexpr int brothersSon = 35; ///< Nephew through a brother
constexpr int maternalGrandmother = 36; ///< Maternal grandmother
constexpr int maternalGrandfather = 37; ///< Maternal grandfather
constexpr int paternalGrandmother = 38; ///< Paternal grandmother
constexpr int paternalGrandfather = 39; ///< Paternal grandfather
constexpr int paternalAunt = 40; ///< Paternal aunt
constexpr int paternalUncle = 41; ///< Paternal uncle
constexpr int maternalAunt = 42; ///< Maternal aunt
constexpr int maternalUncle = 43; ///< Maternal uncle
constexpr int greatGrandmother = 44; ///< Outside the male line
constexpr int greatGrandfather = 45; ///< Outside the male line
constexpr int clanGreatGrandmother = 46; ///< In the male line
constexpr int clanGreatGrandfather = 47; ///< In the male line
constexpr int child = 48; ///< Child
constexpr int sister = 49; ///< Sister
constexpr int brother = 50; ///< Brother
constexpr int stepmother = 51; ///< Stepmother
constexpr int stepfather = 52; ///< Stepfather
constexpr int stepdaughter = 53; ///< Stepdaughter
constexpr int stepson = 54; ///< Stepson
constexpr int elderBrotherAndSister = 55; ///< Said of a pair: he is the elder
constexpr int elderSisterAndBrother = 56; ///< Said of a pair: she is the elder
constexpr int elderFosterBrother = 57; ///< Raised in the same house, but no blood kin
constexpr int elderFosterSister = 58; ///< Likewise
constexpr int youngerFosterBrother = 59; ///< Likewise
constexpr int youngerFosterSister = 60; ///< Likewise
constexpr int elderStepbrother = 62; ///< Shares neither parent
constexpr int youngerStepbrother = 63; ///< Shares neither parent
constexpr int fatherInLaw = 68; ///< Father in law
constexpr int motherInLaw = 69; ///< Also an elder sister who shares neither parent
constexpr int youngerStepsister = 70; ///< Shares neither parent
constexpr int master = 72; ///< Master
} // namespace Relation

/// Added to a sibling's relation code when the two share neither parent.
constexpr int stepSiblingOffset = 61;
