/// Notices of whom the player meets at home and on her outings.
#pragma once

namespace Event {

constexpr int smittenAtFirstSight = 3057; ///< Someone falls for the player at first sight. (titled player, titled admirer; couple: admirer and player) [adults]
constexpr int newYearMoney = 3071; ///< The player gets New Year money. (0 mother, 1 uncle or 2 aunt; giver; amount)
constexpr int outingTogether = 3072; ///< The player goes out with a companion. (titled companion, activity)
constexpr int outingMeetsIllWisher = 3073; ///< On an outing the two run into someone who dislikes the player. (titled companion, titled other, activity)
constexpr int outingMeetsStranger = 3074; ///< On an outing the two make a new acquaintance. (titled companion, titled stranger, activity)
constexpr int outingJoinsTwoFriends = 3075; ///< On an outing the two fall in with two friends. (titled companion, titled friend, titled friend's friend, activity)
constexpr int outingJoinsFriend = 3076; ///< On an outing the two fall in with a friend. (titled companion, titled friend, activity)
constexpr int outingMeetsRival = 3077; ///< On an outing with an admirer the player runs into his rival. (titled companion, titled rival, activity, bold; couple: companion and player) [adults]
constexpr int dowagersAudience = 3161; ///< The dowager has the player in for a grave talk about her future. (titled dowager, titled player)
constexpr int pastimeAlone = 3268; ///< The player passes the time at home by herself. (pastime)
constexpr int rulerStaysTheNight = 3269; ///< The ruler comes to the player at night. (titled ruler, turned away; couple: ruler and player) [adults]
constexpr int nightWithAttendant = 3270; ///< The player spends the night with her attendant. (titled attendant; couple: attendant and player) [adults]
constexpr int practisesWithAttendant = 3271; ///< The player practises with her attendant. (titled attendant, scene)
constexpr int cooksForBelovedAttendant = 3272; ///< The player cooks for the attendant she loves. (titled attendant, mastery; couple: attendant and player) [adults]
constexpr int comesBetweenTwo = 3273; ///< Someone comes between two others. (titled first, titled second, titled third, scene)
constexpr int sidesWithOneOfTwo = 3274; ///< Someone takes the side of one of two others. (titled first, titled second, titled third, scene)
constexpr int harriesAttendant = 3275; ///< The player makes life hard for her attendant. (titled attendant, scene)
constexpr int rebuffsDevotedPerson = 3276; ///< The player rebuffs a devoted person whom she dislikes. (titled person, scene)
constexpr int harriesServant = 3277; ///< The player takes her dislike out on a servant. (titled servant, scene)
constexpr int dayWithBeloved = 3278; ///< The player spends the day with her beloved. (titled beloved, scene; couple: beloved and player) [adults]
constexpr int timeWithFavourite = 3279; ///< The player spends time with a favourite. (titled favourite, scene, and for two scenes the entertainer's office)
constexpr int nightWithEstrangedHusband = 3280; ///< The player's husband comes to her despite their quarrels. (titled husband; couple: husband and player) [adults]
constexpr int nightWithHusband = 3281; ///< The player spends the night with her husband. (titled husband; couple: husband and player) [adults]
constexpr int nightWithRetainer = 3282; ///< The player spends the night with a lover of her household. (titled lover, temper; couple: lover and player) [adults]
constexpr int turnsOnHouseGuest = 3283; ///< The player turns on the stranger she has taken in. (titled guest)
constexpr int timeWithHouseGuest = 3284; ///< The player spends time with the stranger she has taken in. (titled guest, scene)
constexpr int harriesOldServant = 3285; ///< The player is short with the servant who brought her up. (titled servant, scene)
constexpr int timeWithOldServant = 3286; ///< The player is kind to the servant who brought her up. (titled servant, scene)
constexpr int sendsServantAway = 3287; ///< The player sends a servant off to a house in the provinces. (titled servant, place)
constexpr int resentfulAdmirer = 3289; ///< An admirer who resents the player cannot keep away. (titled admirer, scene; couple: admirer and player) [adults]
constexpr int doteAtHome = 3290; ///< An admirer dotes on the player at home. (titled admirer, scene; couple: admirer and player) [adults]
constexpr int householdMindsChild = 3291; ///< One of the household looks after the young player. (titled person, scene)
constexpr int maidWaitsOnPlayer = 3292; ///< A woman of the household waits on the player. (titled woman, scene)
constexpr int manWaitsOnPlayer = 3293; ///< A man of the household waits on the player. (titled man, scene)
constexpr int householdSmallTalk = 3294; ///< A small moment with one of the household. (titled person, scene)
constexpr int complainsOfEnemy = 3295; ///< The player complains to a friend of someone she dislikes. (outing place, titled friend, titled enemy)
constexpr int givenPocketMoney = 3296; ///< The dowager or the ruler fills the player's empty purse. (titled giver)
constexpr int dowagerTeachesStatecraft = 3297; ///< The dowager teaches the player the ways of power. (titled dowager, scene)
constexpr int enemyPostedAway = 3298; ///< On the player's complaint an official is posted to the provinces. (titled patron, titled official)
constexpr int enemyBanished = 3299; ///< On the player's complaint someone is driven from the capital. (titled patron, titled enemy)

} // namespace Event
