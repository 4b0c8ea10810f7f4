// How deep in the world's family trees a character stands, and the check on the ages of parents.
#pragma once

#include <optional>

namespace addp {

/// The generation: by ancestry, or the partner's for someone who married in. Fails on a loop or a dangling link.
int regen(int id);
/// The same, but nothing in place of the failure.
std::optional<int> findGeneration(int id);
/// Whether parents, mentors and the partner lead back to someone already on the way. A link to someone gone is no loop.
bool closesLoop(int id);
/// The generation by ancestry alone: one below the deepest of father, mother and mentor; 0 without any.
int regen0(int id);
/// Logs "parent_child" for every living parent who is less than 18 years older than a legal child.
void testc();

} // namespace addp
