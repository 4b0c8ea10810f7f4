#pragma once

// Characters who drop out of their family and live on elsewhere under a new record: lost children, runaways and the
// abducted; and how they are found again.

#include "state/person.h"

/// The ways of going missing.
namespace Missing {
constexpr int newLife = 1; ///< Lost, and raised elsewhere under a new record.
constexpr int takenAway = 2; ///< Abducted; a deferred event settles the fate.
constexpr int unaccounted = 3; ///< Missing for a slot or three.
} // namespace Missing

/// How someone comes to be found.
namespace Found {
constexpr int runaway = 0; ///< Left for good, and is recognised by kin.
constexpr int inSecondLife = 1; ///< Lives under a new record, and may be taken back to the old one.
constexpr int byForgottenPartner = 2; ///< An amnesiac, met by a former partner.
} // namespace Found

/// The character lives on as the record `newid`, with the same body and birth parents but a new name.
void leaveperson(person& p, int newid, bool withskill);

/// The character goes missing in one of the `Missing` ways; `newid` is the wished id of the new life.
void lost(person& p, int type, int eventnum, int newid = -1);

namespace dns {

/// `id` leaves for good and lives on as `id1` at `pos` (-1 draws a place). Returns `id1`.
int leaveperson0(int id, int id1, int pos, int eventnum);

/// Two lovers run away together and live on elsewhere under new names.
void elop(int id1, int id2, int eventnum);

/// The lost child who lives as `nowid` goes back to its old identity, exposing an impostor if there is one.
void setlostchildreturnhome(int nowid, int eventnum);

/// The awakened `tag22id` recognises `id` as a swapped or lost child, by the past-life children of `faid`, and sends it
/// home. False when it is neither.
bool checkchangeorlost(int id, int faid, int tag22id);

/// The finder `p2` meets `p1`, whose former self is `p0`, in one of the `Found` ways; `memorytype` says whether the
/// memory returns.
void findlostperson(person& p2, person& p1, person& p0, int memorytype, int p1par, int type, int eventnum);

/// Where the nearest living elder of `id` lives, or -1.
int getfamipos(int id);

} // namespace dns
