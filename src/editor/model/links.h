// Choosing a character's partner, parents, mentor and master by hand. A link is set on both its sides, and no event is
// recorded. One that would close a loop or break the adults-only rule is refused.
#pragma once

#include "base/ints.h"

class person;

namespace addp {

/// The links that are chosen from a list.
enum class Link { partner, father, mother, mentor };

/// Whom the link names; -1 for nobody.
int linked(const person& p, Link link);
/// Who is offered for a link, living or dead, in the order of the world. A child is refused a list of partners.
Ints candidatesFor(const person& p, Link link);
/// Puts `id` in the place of whomever the link named.
void setLink(person& p, Link link, int id);
/// Moves `p` into the service of `id`; -1 is nobody's.
void changeMaster(person& p, int id);

} // namespace addp
