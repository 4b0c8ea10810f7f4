// No one under 18 takes part in romance. Every rule that makes a couple tests their ages itself; this is the net under
// those rules, which the recorder and the evaluation of pending events hold out for whatever slips through.
#pragma once

#include <span>

/// Whether an event list [type, arguments...] of any band is romantic and one of its couple is under 18. Only the
/// couple counts: a child may still come upon or hinder a match between adults.
bool breaksAdultsOnly(std::span<const int> eventList);

/// Whether an event type of any band tells of a couple.
bool isRomantic(int type);
