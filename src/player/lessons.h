// The player's lessons. Every lesson ever arranged is a row of `dns::sch`; the lesson list names the rows that are
// still taught, in order of precedence, and only the first that is due is held.
#pragma once

#include "base/ints.h"

/// The cells of a lesson row.
namespace LessonCell {
constexpr int skill = 0; ///< what is taught
constexpr int tutor = 1; ///< who teaches
constexpr int recurrence = 2; ///< 0 every ten days, 1 every month
constexpr int day = 3; ///< the day of the month, or of its third
constexpr int partOfDay = 4; ///< the value of `dns::etime` at which it is held
} // namespace LessonCell

namespace dns {

/// The player meets `tid`, who may offer to teach her. True when lessons were arranged.
bool checkaddsubject(int tid);
/// Appends a lesson row [skill, tutor, recurrence, day, part of day] and lists it.
void addsubject(const Ints& temp);
/// Holds the first listed lesson that is due now.
void dosubject();
/// Drops the lessons whose tutors can no longer teach.
void clearsubject();
/// Drops every lesson of the tutor `id1`.
void subsubject(int id1);
/// Whether `id1` teaches a listed lesson.
bool checkonsubjectid(int id1);
/// Whether skill `sk` is taught by a tutor whose level is above `skl`.
bool checkonsubjectskill(int sk, float skl);
/// Raises the player's skills to what they were in the past life.
void checkoldskill();
/// Gives the player experience in a skill, with a notice on the screen.
void addhidskill(int skill, int add);

} // namespace dns

/// Whether anyone would teach the player a skill: intrigue never, and wine lore only once she is grown.
bool canBeTaught(int skill);
/// The listed lessons, as indexes into `dns::sch`.
Ints lessonList();
/// Whether the player skips the lesson of that row.
bool isLessonOff(int row);
/// Skips a lesson from now on, or takes it up again.
void toggleLesson(int row);
/// Moves the lesson at `position` up (`direction` -1) or down (+1); nothing happens beyond the ends of the list.
void moveLesson(int position, int direction);
