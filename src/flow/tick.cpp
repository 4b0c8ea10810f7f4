/*
 * Moves the clock on by one slot, then ends the game or lets the world live through that slot.
 * Time advances before the ending is tested, so the slot that ends the game is not lived through.
 * The phases share global state: the slot's lists are reset first, each phase sees what the
 * earlier ones left, and the screens are refreshed after them.
 */
#include "flow/tick.h"

#include "base/large_pages.h"
#include "characters/influence.h"
#include "families/heads.h"
#include "flow/ending.h"
#include "flow/phases.h"
#include "offices/appointments.h"
#include "offices/holders.h"
#include "offices/petitions.h"
#include "offices/trials.h"
#include "pending/foreknowledge.h"
#include "player/step.h"
#include "state/calendar.h"
#include "state/persons.h"
#include "state/plans.h"
#include "state/screens.h"
#include "state/stores.h"
#include "state/tables.h"

namespace {

void advanceTime() {
    memory::preferLargePages();
    // Passes over the characters hold plain pointers and may still walk a record that was replaced
    // meanwhile. Such records are therefore let go here, before any phase runs.
    dns::persons.releaseReplaced();
    dns::setTime(dns::time() + 1);
    dns::refreshDate();
    dns::didchangepos.clear();
    reseteff(thePlayer());
    screens().refresheff();
}

void resetForTheSlot() {
    dns::pregpersons.clear();
    dns::tempapply.clear();
    dns::cliveperson();
    dns::prehisnow = dns::prehis.dueAt(dns::time());
}

void playersStep() {
    if (!dns::didact && !thePlayer().has(Flag::busy)) swallow("player's step", dns::hidact);
}

void liveThroughSlot() {
    resetForTheSlot();
    phase::rivalsJealousy();
    phase::dailyMarks();
    phase::householdMoney();
    phase::birthdaysAndUpkeep();
    phase::travellingMerchant();
    phase::deferredHappenings();
    phase::partyRecords();
    phase::plannedVisit();
    root::setScriptnum(root::checkprehis());
    dns::judgeDueCases();
    // In the morning this clears Flag::busyToday for everyone, and characterUpdates skips those
    // who carry it, so the two can't change places.
    phase::storylines();
    phase::pendingEvents();
    phase::parties();
    phase::pregnancies();
    phase::birthdayParties();
    phase::weddings();
    phase::fixedDates();
    phase::officeMoves();
    playersStep();
    // Takes the player out of dns::liveperson as its first act; a phase that needs her in that
    // list has to run earlier.
    phase::characterUpdates();
    screens().refreshactbt();
    dns::fileQueuedPetitions();
    // The figure at the top follows what the slot did to her supporters, so that time stopped now shows the
    // influence it stopped at, and a redraw while it stands still shows the same.
    screens().refresheff();
    if (dns::eday == 1 && dns::etime == DayPart::morning) screens().startMonthlySave();
}

} // namespace

void phase::officeMoves() {
    if (dns::etime != DayPart::morning || dns::eday != 1) return;
    if (dns::emon == 4) swallow("appointments", dns::jobplace);
    if (dns::emon != 12 && dns::emon != 1) return;
    for (const int office : dns::localminister) {
        if (!dns::jobcontain(office)) continue;
        // The twelfth month brings local officials to the capital and the first sends them back:
        // Office::governor + 300 gives place 3.
        const int place = dns::emon == 12 ? Place::capital : (office - Office::governor) / 100;
        dns::changefamipos(dns::firstHolder(office), place, -1, /*checkpos=*/false, /*leavepos0child=*/true);
    }
}

namespace root {

void setOnpause(bool paused) {
    _onpause = paused;
    screens().refreshplay();
}

bool hasWon() {
    const auto holds = [](std::string_view token) { return dns::ints[token] == 1; };
    return holds(Holding::firstArmyTally) && holds(Holding::secondArmyTally) && holds(Holding::lateRulersTestament) &&
           dns::ints[Holding::estates] >= 20 && dns::ints["hufutime"] < dns::time() - 90 && !dns::powerp.empty() &&
           dns::persons.contains(dns::powerp[0]) && thePlayer().eff > who(dns::powerp[0]).eff;
}

void addtime() {
    swallow("tick", [] {
        advanceTime();
        // Tested before the victory, so a win reached on the last slot still ends as
        // Ending::timeLimit.
        if (dns::time() >= endOfLife) {
            gameover(Ending::timeLimit);
        } else if (hasWon()) {
            showgameend();
        } else {
            liveThroughSlot();
        }
    });
}

} // namespace root
