// The mechanics of gaining and losing an office or rank: moving to the post's place, keeping the holder sets right,
// and the titles that pass through marriage and birth. Who deserves which office is decided in offices/.
#pragma once

class person;

/// What `changejob` takes in place of an office code.
namespace JobChange {
inline constexpr int demote = 0; ///< down to the honorary rank of the same level
inline constexpr int keep = -1; ///< only bring the holder sets up to date
inline constexpr int remove = -2; ///< no office at all
} // namespace JobChange

/// Whom `lostjob` blames, in place of a person id.
namespace Blame {
inline constexpr int ruler = -1;
inline constexpr int nobody = -2;
} // namespace Blame

/// Gives office `j` (or a `JobChange`), moves the character to its place and displaces a holder too many.
/// Someone under 18 is made a pupil in place of an entertainer, and never a consort.
void changejob(person& p, int j, int eventnum);
/// Dismisses the character, who loses the office's prestige in loyalty toward `npcid` (or a `Blame`).
void lostjob(person& p, int npcid);
/// Recomputes the title held through the spouse; true when it changed. `onedit` makes no difference.
bool setmjob(person& p, bool onedit = false, bool ispast = false);
/// Gives a child the rank it takes from its parents.
void setchildpjob(person& p);
/// The heir of a great house takes over his father's title; his wife, mother and children follow.
void changepjob11(person& p);
/// The school (1 to 3, 1 the highest) that a boy's family entitles him to; 0 for none, or when he cannot study.
int schoolOf(const person& p);
/// Enrols a boy in the school that his family's rank entitles him to, if any.
void setstudent(person& p);
/// The rank that a child takes from a foreign father; 0 for any other father.
int rankFromForeignFather(const person& child, const person& father);
/// The rank that a child takes from a foreign mother; 0 for any other mother.
int rankFromForeignMother(const person& mother);
/// Holds a title whose children are kin of the ruling house, provided they bear its name.
bool headsTitledLine(const person& father);
/// Bears the player's family name.
bool bearsRoyalName(const person& p);
/// The heir down the eldest son's line of `tid`; -1 for none.
int findking1(int tid);
