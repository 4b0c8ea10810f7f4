// A person's standing at court, in one home for the rules and the chronicle (see state/vocabulary/standing.h for the
// bands).
#pragma once

#include <compare>

#include "state/vocabulary/standing.h"

class person;

/// The standing that a title code gives its bearer: an office or named title by its rank, a title borrowed from a
/// relative as that relative's family ("the Minister's wife" stands with officials, "the merchant's son" with the
/// trades). A code that is no title, or none at all, is a commoner's.
Standing standingOfTitle(int code);
/// A person's standing by the title, office or kin that styles them now (`rejobint`); the reigning ruler is sovereign
/// whatever his title code says.
Standing standingOf(person& p);
/// How two persons' standings compare: `less` where `a` stands below `b`.
std::strong_ordering compareStanding(person& a, person& b);
