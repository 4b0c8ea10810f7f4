/// Notices that close a life: what became of those who mattered to the player.
#pragma once

namespace Event {

constexpr int victoryRulerDevoted = 3205; ///< After the player's victory: the deposed ruler stays devoted. (ruler)
constexpr int victoryRulerDeposed = 3206; ///< After the player's victory: the ruler is put away. (ruler)
constexpr int victoryPartnerHostile = 3207; ///< After the player's victory: her hostile partner. (partner)
constexpr int victoryPartnerHonoured = 3208; ///< After the player's victory: her partner is honoured. (partner)
constexpr int victoryLoyalWoman = 3209; ///< After the player's victory: a loyal woman. (person)
constexpr int victoryHostileAdmirer = 3210; ///< After the player's victory: an enemy who loves her. (person)
constexpr int victoryEnemy = 3211; ///< After the player's victory: an enemy. (person)
constexpr int victoryAdmirer = 3212; ///< After the player's victory: an admirer. (person)
constexpr int victoryLoyalFollower = 3213; ///< After the player's victory: a loyal follower. (person)
constexpr int victorySubject = 3214; ///< After the player's victory: any other subject. (person)
constexpr int epilogueFollowsInDeath = 3215; ///< An admirer of low station does not outlive the player. (person)
constexpr int epilogueLovedAndHated = 3216; ///< One who both loved and hated the player. (person)
constexpr int epilogueNeverMarries = 3217; ///< One who loved the player stays alone. (person)
constexpr int epilogueBlamesPartner = 3218; ///< A friend of the player blames her partner. (friend, partner)
constexpr int epilogueFriendDrinks = 3219; ///< A free-spirited friend remembers the player. (friend)
constexpr int epilogueFriendMourns = 3220; ///< A friend mourns the player. (friend)
constexpr int epilogueRulerMourns = 3221; ///< The devoted ruler mourns the player. (ruler)
constexpr int victoryDowager = 3222; ///< After the player's victory: the dowager. (dowager)
constexpr int epilogueAttendantInLove = 3233; ///< The attendant who loved the player. (attendant)
constexpr int epilogueAttendantKeepsWatch = 3234; ///< The attendant keeps watch over the player's tomb. (attendant)

} // namespace Event
