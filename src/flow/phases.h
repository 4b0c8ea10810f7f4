// The phases of a tick; `tick.cpp` gives their order. Each tests for itself whether its day and slot have come.
#pragma once

#include "base/ints.h"

/// Parties, weddings and dated offers are planned ten days ahead.
constexpr int planningHorizon = 30;

namespace phase {

/// Those who love the player may resent the night she has just spent with another.
void rivalsJealousy();
/// Clears the marks whose time is over, and keeps the jailed and those at war busy.
void dailyMarks();
/// The player's monthly income and wages, her steward, and the yearly allowance.
void householdMoney();
/// Birthdays, growing up, and every household's first of the month.
void birthdaysAndUpkeep();
/// Three times a month a merchant may offer the player an item.
void travellingMerchant();
/// Runs the happenings that earlier events deferred to now.
void deferredHappenings();
/// Records that this slot's parties take place.
void partyRecords();
/// Pays the visit that the player has booked.
void plannedVisit();
/// Everyone whose day it is takes a step of their storyline.
void storylines();
/// Settles the pending events that are due and tests again those on the panel.
void pendingEvents();
/// Holds this slot's parties, the player's first.
void parties();
/// Pregnancies show, and children are born.
void pregnancies();
/// Plans the parties of the birthdays ten days ahead.
void birthdayParties();
/// Arranges, puts off or calls off the weddings ten days ahead.
void weddings();
/// The feasts of the calendar.
void fixedDates();
/// The governors winter in the capital, and offices are filled in spring.
void officeMoves();
/// Every character's two routines, on their days.
void characterUpdates();

} // namespace phase

/// Who is host or subject of a party ten days from now.
Ints engagedAtHorizon();
/// Settles a pending record that is due. An acceptance that the player is too busy to keep lapses first.
void settlePending(Ints& plan, int key);
