// No one under 18 takes part in romance. Every rule that makes a couple tests their ages itself; this is the net under
// those rules, which the recorder and the evaluation of pending events hold out for whatever slips through.
#pragma once

#include <span>

/// Whether an event list [type, arguments...] of any band is romantic and one of its couple is under 18. Only the
/// couple counts: a child may still come upon or hinder a match between adults.
bool breaksAdultsOnly(std::span<const int> eventList);

/// Whether an event type of any band tells of a couple.
bool isRomantic(int type);

/// Whether an event list [type, title, person, scene] of the player's time with someone tells of a scene that reads as
/// courting: tokens kept in pairs, a boat for two, her favourite tune, chestnuts in the crowd, and with someone of the
/// other sex a keepsake, tangled kite strings or a spurned present. The rules keep these for adults.
bool readsAsCourting(std::span<const int> eventList);
