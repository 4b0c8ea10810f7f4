// Who holds which office or title. The index is rebuilt from the living on every tick; in between it follows only
// changes of `job` made through `changejob`, so a holder may have died or been displaced since.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "base/ints.h"
#include "base/ordered.h"

namespace dns {

/// The holders of a code, in order; empty for a code nobody holds. Copy it before recording anything while walking.
const OrderedSet<int>& jobp(int job);

/// A copy of the holders of a code, in order, safe to walk while offices change.
Ints holdersOf(int job);

/// Enters a person among the holders of a code.
void addHolder(int job, int id);

/// Takes a person out of the holders of a code.
void removeHolder(int job, int id);

/// Empties every holder set.
void clearHolders();

/// Rebuilds every holder set from the player and the living.
void cjobnum();

/// What the holder sets take from one person: its id, its partner (a consort's title depends on him) and its four
/// codes, `job`, `pjob`, `mjob` and `hjob`.
struct Standing {
    int id;
    int partner;
    std::array<int, 4> codes;
    // Field by field: a comparison of the arrays calls the library for four numbers, once for each of the living.
    bool operator==(const Standing& other) const {
        return id == other.id && partner == other.partner && codes[0] == other.codes[0] && codes[1] == other.codes[1] &&
               codes[2] == other.codes[2] && codes[3] == other.codes[3];
    }
};
/// Builds every holder set from a census, the player's standing first and then those of the living in the order of
/// the table of persons, as entering each person's codes in turn would, unless the sets stand as they were last built
/// from the same census. Only the sets that somebody enters or leaves, or that were edited since, are built anew.
void holdFrom(std::span<const Standing> census);
/// Changes whenever a holder set is built or edited.
std::uint64_t holdersRevision();

/// The ruler, or -1 while the throne is empty.
int kingid();

/// Whether the office has a holder.
bool jobcontain(int job);

/// How many hold the office.
int jobpcount(int job);

/// A holder of an office: with `isfrist` the first holder who is alive and present; without, the last holder, living or
/// not; else -1.
int rejobp(int job, bool isfrist = true);

/// The first holder, living or not, or -1.
int firstHolder(int job);

/// A holder drawn at random, or -1.
int randomjobp(int job);

/// The living members of a department (1..12), a province or army (its block code), or 17, the two court artists.
Ints getdepart(int jobt);

/// The living head of a department, a province or an army, or -1.
int getjobtboss(int jobt);

/// The holders of the ministers' offices in the capital.
Ints getallminister();

/// The senior officials of a department; `withgov` adds those of the three central ones. `h` has no effect.
Ints rejobtp(int jobt, bool h, bool withgov);

/// The senior officials of the three central departments.
Ints rejobtp0();

} // namespace dns
