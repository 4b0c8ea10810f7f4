// Accusations, from the moment they are made until a court takes them up. A petition is queued during the tick and
// filed at its end, where the real ruler sends it to court or shelves it, unless one of the parties is too mighty.
#pragma once

#include "base/ints.h"
#include "state/vocabulary/justice.h"

/// The cells of a petition and of a case. A petition ends with `truth` or with `third`.
namespace CaseCell {
inline constexpr int kind = 0; ///< in a petition: its `PetitionKind`
inline constexpr int countdown = 0; ///< in an open case: slots until the judgment
inline constexpr int verdict = 0; ///< in a judged case: its kind, plus 2 when found guilty
inline constexpr int origin = 1; ///< the record that gave rise to it
inline constexpr int offence = 2; ///< the charge
inline constexpr int accuser = 3; ///< 0 for none
inline constexpr int accused = 4; ///< who is charged
inline constexpr int truth = 5; ///< 1 when the charge is true
inline constexpr int third = 6; ///< the victim, 0 for none
inline constexpr int court = 7; ///< the `LawCourt` that hears the case
} // namespace CaseCell

namespace dns {

/// Queues a petition {kind, origin, offence, accuser, accused, truth[, third]} for the end of the tick.
void addapply0(const Ints& content);

/// Files one petition: drops it, or records who decided what.
void addapply(const Ints& content);

/// The tick's step: files every queued petition in order, skipping any that fails.
void fileQueuedPetitions();

/// Whether a petition repeats an open case, or its accused has already been accused in this slot.
bool checkapply(int type, const Ints& content);

/// The court to which `nid` sends a case against `did`: never the Ministry for its own staff, else as a rule the
/// one whose head is more loyal to `nid`.
int getlawoffice(int nid, int did);

/// A charge made up against a person; `lite` leaves out the grave ones.
int makels(int id, bool lite);

/// Opens the case against `id2` for the assassination of `id1`.
void assassinapply(int id1, int id2, int eventnum);

/// After `id2` wronged `id1` by the offence `type`, the wronged side may petition or take its own revenge.
/// Where `tid1` or `tid2` is false, the head of that person's family acts in their place.
void checkfamiapply0(int type, int id1, int id2, int eventnum, bool tid1, bool tid2);

/// A censor may denounce `id1` for the offence `type`; true when a petition was queued.
bool check10apply0(int type, int id1, int eventnum);

/// A censor may denounce the player for the offence `type`; the real ruler judges on the spot.
void checkapplyhid(int type, int eventnum);

/// The slots that a case of this kind and offence takes; 0 for an unknown one.
int judgetime(int type, int content0);

/// Whether an offence is a grave one in this kind of case.
bool isGraveOffence(int kind, int offence);

} // namespace dns
