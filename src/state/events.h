// Every event type by name. The headers below list them by subject, each with its meaning and its arguments.
#pragma once

#include "state/events/births_and_identities.h"
#include "state/events/cast_stories.h"
#include "state/events/court_life.h"
#include "state/events/hearts.h"
#include "state/events/household.h"
#include "state/events/lineage.h"
#include "state/events/lovers.h"
#include "state/events/misfortunes.h"
#include "state/events/outings.h"
#include "state/events/palace_life.h"
#include "state/events/panel.h"
#include "state/events/party_incidents.h"
#include "state/events/petitions_and_sentences.h"
#include "state/events/society.h"
#include "state/events/turning_points.h"
#include "state/events/working_life.h"
