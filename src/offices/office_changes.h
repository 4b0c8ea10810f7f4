// Appointments, demotions and transfers of one person. Throughout, `ma` is the one who makes the change and earns the
// gratitude or the grudge, and `eventnum` is the record that caused it.
#pragma once

/// The appointers who are no person id.
namespace Appointer {
inline constexpr int ruler = -1; ///< whoever sits on the throne
inline constexpr int nobody = -2; ///< nobody is thanked or blamed
} // namespace Appointer

namespace dns {

/// Gives a person the office `tempjob` (0: an honorary title instead, -2: none at all, -1: the same again), and moves
/// their loyalty toward the appointer by the favour gained or lost.
void changejob(int pid, int tempjob, int ma, int eventnum);

/// The honorary title of an office's level, civil or military; 0 outside the ranks.
int gethj(int job);

/// Demotes a person by `downnum` levels within the department, or to an honorary title when it has no such post.
void downjob(int pid, int downnum, int ma, int eventnum);

/// Moves an army officer one post up. `downnum` has no effect.
void upjob(int pid, int downnum, int ma, int eventnum);

/// Calls an official of the lowest level to a court office; anyone else gets an honorary title.
void tocjob(int pid, int ma, int eventnum);

/// Sends a person to a post in province `prov` (-1: one drawn at random).
void topjob(int pid, int prov, int ma, int eventnum);

/// Dismisses `id` to make room for the newcomer `pid`.
void changejob1(int id, int pid, int eventnum);

/// Raises a consort by one rank.
void hougongup(int pid, int ma, int eventnum);

/// Lowers a consort to the lowest rank, or out of the ranks.
void hougongdown(int pid, int ma, int eventnum);

/// Whether two persons work side by side: at one place, in one office or department.
bool issameworkpos(int id1, int id2);

/// Whether a person may be given an office.
bool cansetjob(int id);

/// Whether a married person's own office has a high robe (type 0), a low one (1) or either (2).
bool checkwifejob(int id, int type);

} // namespace dns
