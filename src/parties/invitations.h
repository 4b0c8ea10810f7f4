// Who is asked to a party: the court, the host's circle, or the families and friends of those it is held for.
#pragma once

#include "base/ints.h"

namespace dns {

/// The guests of a planned party, in the order in which its incidents walk them. Never the player, the ruler or the
/// protector. A guest's servant who is a guest too is listed twice.
Ints cpartyp(const Ints& content);

} // namespace dns
