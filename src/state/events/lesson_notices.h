/// Notices of the player's lessons, and of the arts and pastimes she shares with others.
#pragma once

namespace Event {

constexpr int schoolroomPastime = 3250; ///< After a lesson the player passes the time with a fellow pupil. (titled first, titled second, scene)
constexpr int schoolroomPrank = 3251; ///< After a lesson the player plays a trick on a fellow pupil she dislikes. (titled pupil, scene)
constexpr int tutorSurpassed = 3252; ///< The player has left her tutor far behind. (titled tutor, skill)
constexpr int tutorEqualled = 3253; ///< The tutor has nothing more to teach the player. (titled tutor, skill)
constexpr int lessonWithLover = 3254; ///< A lesson with a tutor who is the player's lover. (titled tutor, skill or 99; couple: tutor and player) [adults]
constexpr int tutorDistractedByLove = 3255; ///< A tutor in love with the player cannot attend to the lesson. (titled tutor, skill; couple: tutor and player) [adults]
constexpr int lessonHeld = 3256; ///< The player has a lesson. (titled tutor, skill)
constexpr int chanceLesson = 3263; ///< A friend gives the player a few pointers. (titled friend, skill)
constexpr int lessonsOffered = 3264; ///< A friend agrees to teach the player regularly. (titled tutor, day, part of day, skill)
constexpr int hobbyWinsStranger = 3265; ///< A stranger is struck by the player's mastery of a favourite art. (titled stranger, skill)
constexpr int hobbyShared = 3266; ///< The player and an acquaintance enjoy a favourite art together. (titled acquaintance, skill)
constexpr int hobbyThawsFavourite = 3267; ///< The player's art thaws a favourite who is cold to her. (titled favourite, skill)
constexpr int outdoesFavourite = 3288; ///< The player outdoes a favourite and wins admiration. (titled favourite, skill or 14)

} // namespace Event
