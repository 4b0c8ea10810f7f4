// Before a rule records an event, it asks whether the event fulfils a plan that is due now: an offer the player
// accepted, or an event foreknown from the past life. Closing the plan tells how the event is recorded: as it is, with
// the player's part, or changed by an awakened character. All of these take an event list [type, arguments...], whose
// index k is cell k + 4 of a pending record.
//
// -1 means "no plan". An offer can have that very key, and is then never found; offers are settled by their own
// evaluation.
#pragma once

#include "base/ints.h"

namespace dns {

/// Closes the plan with this key and gives the offset for the event's type: 1500 when the player had accepted it.
int setprehiend(int eid);
/// The key of the first plan due now that matches, or -1. The list's own type is not folded.
int checkhistory3(IntSpan list);
/// Closes the first matching plan, if any, and records the event as it then turns out. False when the player or an
/// awakened character took it over. `type` 1 takes the plan's alternative details.
bool checkhistory(Ints list, int eventnum = -1, int type = 0);
/// The key of the last matching plan of this tick, or -1; `inparty` asks for one whose guests are at the running party.
/// An acceptance lapses when the player has already acted. `type` 1 compares the alternative arguments.
int checkhistory0(IntSpan list, bool inparty = false, int type = 0);
/// The key of the first plan that matches an event, over every plan that is not cancelled; -2 when the one found has
/// already happened.
int checkhistory4(IntSpan list, bool inparty = false, int type = 0);
/// The keys of all matching plans of this tick.
Ints checkhistorys0(IntSpan list);
/// The keys of all plans of this tick of a base type.
Ints checkhistorys2(int num);
/// Closes and records every plan of this type that the running party fulfils; returns how many.
int checkhistorysinparty(Ints list);

} // namespace dns
