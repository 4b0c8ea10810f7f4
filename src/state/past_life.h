// The past life, kept in the form in which it is read: it no longer changes, and what this life asks of it is a few
// walks and look-ups, so it holds no mirrors and no room to spare.
#pragma once

#include <utility>
#include <vector>

namespace dns {

/// Puts the past life's persons into that form, once the life has passed or a save's past life has been read. The
/// mirrors of feelings (`reloyalty`, `relove`) go: no rule reads them in the past life, and the sheet works out a past
/// character's supporters by a walk. The chronicle is sealed, its acts worked out first.
void settlePastLife();

/// The past life's persons who held loyalty toward `id`, with its amount, in the order of the persons.
std::vector<std::pair<int, int>> pastLoyaltyToward(int id);

} // namespace dns
