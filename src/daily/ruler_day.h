#pragma once

// The ruler's own routine, which stands in for both daily steps: dealings with the mighty, matches of state, honours
// and appointments. It sleeps until the ruler has grown hard enough to govern in earnest.

#include "state/person.h"

/// Runs the ruler's checks in order and records at most one event.
void kingaddday(person& ruler);
