// Every name that the rules use in place of a number.
#pragma once

#include "state/event_bands.h"
#include "state/events.h"
#include "state/vocabulary/births.h"
#include "state/vocabulary/cast.h"
#include "state/vocabulary/flags.h"
#include "state/vocabulary/justice.h"
#include "state/vocabulary/marks.h"
#include "state/vocabulary/offices.h"
#include "state/vocabulary/parties.h"
#include "state/vocabulary/pending.h"
#include "state/vocabulary/places.h"
#include "state/vocabulary/prompts.h"
#include "state/vocabulary/relations.h"
#include "state/vocabulary/skills.h"
#include "state/vocabulary/tags.h"
