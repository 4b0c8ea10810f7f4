// Every event type by name. The headers below list them by subject, each with its meaning and its arguments.
#pragma once

#include "state/events/hearts.h"
#include "state/events/household.h"
#include "state/events/lineage.h"
#include "state/events/outings.h"
#include "state/events/society.h"
#include "state/events/turning_points.h"
