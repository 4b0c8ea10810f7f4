#pragma once

// How a family takes sides when a child's place in it is in question, as after a swap at birth. Each answers whether
// it recorded an event.

#include "state/person.h"

/// A grown child of the family that raised `p` falls in love with `p`. Both must be adults.
bool event658(person& p);

/// A parent or sibling shared with `tid` takes the side of `p`.
bool event659(person& p, int tid);

/// `p` wins a parent or sibling shared with `tid` over to their side.
bool event660(person& p, int tid);
