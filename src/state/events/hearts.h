// Love, matches and married life.
#pragma once

namespace Event {

constexpr int partnerFacesDisgrace = 283; ///< The partner of someone stripped of rank stands by or breaks off. (disgraced, titled partner, 2 betrothed / 3 married, stands by)
constexpr int weddingNight = 368; ///< The wedding night. (one spouse, other spouse, 0 or 1 spurned by / else spent together, conceives; couple: the spouses) [adults]
constexpr int marryForChildsSake = 370; ///< Parents marry in haste for their child's sake. (one parent, other parent; couple: the parents) [adults]
constexpr int seeksToLeavePartner = 430; ///< Tries to end a cold betrothal or marriage. (titled person, titled partner, titled partner's head, engaged, outcome)
constexpr int seeksToLeaveForBeloved = 431; ///< Tries to end a betrothal or marriage for another's sake. (titled person, titled beloved, titled partner, titled partner's head, engaged, outcome; couple: person and beloved) [adults]
constexpr int consortsAffairExposed = 441; ///< A consort's affair is found out. (titled consort, 0, lover or -1; couple: consort and lover) [adults]
constexpr int betrothedToSaveFace = 461; ///< Two who were compromised are betrothed. (one, other; couple: the two) [adults]
constexpr int smittenWithEntertainer = 547; ///< Falls for an entertainer at a party. (titled guest, party kind, titled host, office, entertainer; couple: guest and entertainer) [adults]
constexpr int smittenAtParty = 678; ///< Falls in love at a party. (titled guest, party kind, titled host, titled beloved; couple: guest and beloved) [adults]
constexpr int betrothedToFosterSibling = 703; ///< Is betrothed to a foster child of the house. (titled suitor, relation, foster child; couple: suitor and foster child) [adults]
constexpr int matchArranged = 715; ///< Two heads of houses arrange a match. (titled head, titled other head, suitor, match; couple: suitor and match) [adults]
constexpr int matchImposed = 716; ///< A mighty house forces a match. (titled head, titled other head, suitor, match; couple: suitor and match) [adults]
constexpr int matchForAcquittal = 717; ///< Accepts a match so that a relative's case is quashed. (titled match, relation, relative, titled official, suitor's kinship, suitor; couple: match and suitor) [adults]
constexpr int spousesDriftApart = 720; ///< Spouses kept apart by duty grow distant. (titled person, titled spouse; couple: the two) [adults]
constexpr int unequalBetrothalChafes = 721; ///< Chafes at a betrothal to someone far higher. (titled person, titled betrothed; couple: the two) [adults]
constexpr int makesLoveToken = 777; ///< Makes a keepsake for the beloved. (lover, beloved, keepsake; couple: the two) [adults]
constexpr int writesLoveLetter = 778; ///< Writes to a distant beloved. (titled lover, titled beloved; couple: the two) [adults]
constexpr int loversSpendNight = 779; ///< Lovers spend the night together. (titled lover, titled beloved, conceives; couple: the two) [adults]
constexpr int absenceCoolsLove = 780; ///< Absence cools the beloved's love. (titled lover, titled beloved; couple: the two) [adults]
constexpr int vieForBeloved = 781; ///< Tries to win the beloved from a rival. (lover, beloved, rival, succeeds; couple: lover and beloved) [adults]
constexpr int brideSubstituted = 785; ///< A sibling takes the place of one who will not marry. (titled runaway, titled partner, relation, sibling; couple: partner and sibling) [adults]
constexpr int loversPledge = 790; ///< Lovers pledge themselves to each other. (titled lover, titled beloved; couple: the two) [adults]
constexpr int loversMeet = 792; ///< Lovers meet, openly or in secret. (titled lover, titled beloved, outing or -1, conceives, the one nearer the player; couple: lover and beloved) [adults]
constexpr int warPartsLovers = 795; ///< War makes an enemy of the beloved. (titled lover, titled beloved; couple: the two) [adults]
constexpr int dotesOnWife = 803; ///< Dotes on his wife. (titled husband, wife; couple: the two) [adults]
constexpr int caresForSpouse = 804; ///< Does a spouse a kindness. (titled person, spouse, kindness; couple: the two) [adults]
constexpr int spousesSpendNight = 807; ///< Spouses spend the night together. (titled person, spouse, conceives; couple: the two) [adults]
constexpr int sickensFromNeglect = 808; ///< Falls ill over a spouse who loves another. (titled neglected, spouse, 0; couple: the two) [adults]
constexpr int partnerLearnsOfAffair = 841; ///< A partner learns of an affair. (unfaithful, partner, lover or -1, how, married; couple: unfaithful and partner) [adults]
constexpr int hurtByColdSpouse = 843; ///< Loses heart over a spouse who loves another. (titled neglected, spouse; couple: the two) [adults]
constexpr int loveTurnsBitter = 919; ///< Broods over someone both loved and hated. (titled lover, titled beloved; couple: the two) [adults]
constexpr int slightedByBetrothed = 920; ///< Is slighted by a cold betrothed. (titled person, betrothed; couple: the two) [adults]
constexpr int quietWedding = 948; ///< Two marry without a feast, for want of a host. (titled groom, titled bride; couple: the two) [adults]

} // namespace Event
