// What has waited for this slot: deferred happenings, the player's visit, and the pending events.
#include "events/acthistory.h"
#include "flow/phases.h"
#include "pending/calhistory.h"
#include "pending/choices.h"
#include "pending/store.h"
#include "player/visits.h"
#include "state/calendar.h"
#include "state/persons.h"
#include "state/plans.h"
#include "state/stores.h"
#include "state/tables.h"

namespace {

/// The due slot's cell in an effect list.
constexpr int happeningDue = 3;

/// Invitations come first, since they decide where the player spends the slot.
void settleInvitations() {
    for (const auto& [key, plan] : PendingMap(dns::prehis.dueAt(dns::time()))) {
        if (!oneOf((*plan)[PendingCell::type], {Event::dateInvitation, Event::partyInvitation})) continue;
        swallow("invitation", [&] { settlePending(*plan, key); });
        root::removeprehis(key, /*withdic=*/true);
    }
}

void evaluate(Ints& plan, int key, int now) {
    const int due = plan[PendingCell::due];
    if (due == now) settlePending(plan, key);
    if (due <= now) {
        root::removeprehis(key, /*withdic=*/false);
    } else if (root::hasPendingRow(key)) {
        calhistory::re(plan, key);
        root::setprehis(key, plan[PendingCell::state]);
    }
}

} // namespace

void settlePending(Ints& plan, int key) {
    const bool playerBusy = dns::didact || thePlayer().has(Flag::busy);
    const int type = plan[PendingCell::type];
    if (playerBusy && plan[PendingCell::state] == Pending::accepted && !contains(dns::prehistype3, type) &&
        !contains(dns::prehistype0, type)) {
        plan[PendingCell::state] = Pending::open;
    }
    calhistory::re(plan, key);
}

void phase::deferredHappenings() {
    swallow("deferred happenings", [] {
        for (const Ints& happening : std::vector(dns::tohappen)) {
            if (happening[happeningDue] > dns::time()) continue;
            acthistory::tohappen(happening);
            const auto queued = std::find(dns::tohappen.begin(), dns::tohappen.end(), happening);
            if (queued != dns::tohappen.end()) dns::tohappen.erase(queued);
        }
    });
}

void phase::plannedVisit() {
    dns::didact = false;
    if (dns::ints["actnum"] != 1) return;
    swallow("visit", [] { root::act1(dns::ints["actcha"]); });
    dns::ints.set("actnum", 0);
    dns::ints.set("actcha", -1);
    dns::didact = true;
}

void phase::pendingEvents() {
    dns::flags.set("gotoparty", false);
    settleInvitations();
    const int now = dns::time();
    const std::vector<std::pair<int, PendingRecord>> plans(dns::prehis.begin(), dns::prehis.end());
    for (const auto& [key, plan] : plans) {
        if (!swallow("pending event", (*plan)[PendingCell::type], [&] { evaluate(*plan, key, now); }))
            root::removeprehis(key, /*withdic=*/false);
    }
    // A record stays for the rest of its slot, so that the rule that acts it out can still find it.
    for (const auto& [key, plan] : plans) {
        if ((*plan)[PendingCell::due] < now) dns::prehis.remove(key);
    }
}
