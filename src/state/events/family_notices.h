/// Notices of households: moves, deaths, heirs, servants and the standing of kin.
#pragma once

namespace Event {

constexpr int movesAwayFromPartner = 3050; ///< A new post takes someone away from their partner. (new place, partner, titled mover)
constexpr int movesToPartner = 3051; ///< A new post brings someone to where their partner lives. (new place, partner, titled mover)
constexpr int movesAwayFromBeloved = 3052; ///< A move parts someone from their beloved. (titled beloved, new place, titled mover)
constexpr int movesToBeloved = 3053; ///< A move brings someone near their beloved. (new place, titled beloved, titled mover)
constexpr int playerHearsOfKinsDeath = 3065; ///< The player hears of a relative's death. (relation, deceased, player)
constexpr int childGetsServant = 3069; ///< A child of a wealthy house is given a servant. (servant, child)
constexpr int stewardAppointed = 3070; ///< The player's household gets a new steward. (steward)
constexpr int playersFavouriteDies = 3093; ///< A lover of the player's household has died. (titled deceased)
constexpr int enrolledAsStudent = 3106; ///< A boy is enrolled as a student. (boy, school)
constexpr int wifeResentsNewChild = 3133; ///< A father's partner resents the child he has acknowledged. (titled partner, titled father, child)
constexpr int siblingResentsNewChild = 3134; ///< A brother or sister resents a newly acknowledged child. (titled sibling, child)
constexpr int inheritsPhysiciansPractice = 3139; ///< Takes over the late physician's practice. (heir, physician)
constexpr int parentGrievesLostChild = 3143; ///< A parent grieves for a lost child. (titled parent, child)
constexpr int kidnapperPutToDeath = 3146; ///< A kidnapper is put to death. (kidnapper)
constexpr int takesInRescuedPerson = 3148; ///< Takes a rescued person into service. (titled master, servant)
constexpr int birthdayPresent = 3149; ///< Gives someone a birthday present. (titled giver, titled receiver, manner, giver's place)
constexpr int fosterChildCastOut = 3157; ///< A family casts out a foster child. (head of the family, foster child)
constexpr int thinksOfRelative = 3160; ///< Thinks of an absent relative. (titled person, relation, relative)
constexpr int callsOnAcquaintance = 3176; ///< Calls on an acquaintance. (titled caller, titled host)
constexpr int shamedByKinsFall = 3226; ///< Is shamed by a close relative's fall from rank. (relation, relative, office, titled person)
constexpr int clanShamedByFall = 3227; ///< Is shamed by the fall of one of the clan. (office, titled person)
constexpr int pitiesFallenKin = 3228; ///< Pities a relative who has fallen from rank. (titled person, relative, office)
constexpr int slainByAnother = 3230; ///< Dies by another's hand. (victim, titled killer)
constexpr int resentsBrothersTitle = 3235; ///< Resents the brother who got the family's title. (person, brother)
constexpr int returnsToOwnPlace = 3237; ///< Goes back to where they belong. (titled person, place)
constexpr int takesUpFathersTrade = 3238; ///< A son follows his father or mentor into the palace guard. (son)

} // namespace Event
