#include "pending/choices.h"

#include "state/plans.h"
#include "state/screens.h"
#include "state/stores.h"
#include "state/tables.h"

namespace {

/// Her word in a case or about a foster child takes none of the player's time.
bool takesNoTime(int type) { return contains(dns::prehistype3, type) || contains(dns::prehistype0, type); }

/// Whether accepting an entry of one type rules out one of another. A party and what happens at it go together.
bool excludes(int accepted, int other) {
    if (takesNoTime(other) || contains(dns::prehistype5, other)) return false;
    if (accepted == Event::partyInvitation) return other < Band::atParty;
    return accepted < Band::atParty || other != Event::partyInvitation;
}

/// Takes back the acceptance of an entry, if it has one.
void release(int key, Ints& plan) {
    int& state = plan[PendingCell::state];
    if (state == Pending::cancelled + Pending::accepted || state == Pending::blocked + Pending::accepted) {
        state -= Pending::accepted;
    } else if (state == Pending::accepted) {
        // The gift goes with the acceptance, and before the row is drawn again, so that it never shows a stale gift.
        state = Pending::open;
        if (plan[PendingCell::type] == Event::partyInvitation)
            dns::ints.set(keyOf("partygift", plan[PendingCell::firstArgument]), 0);
        screens().refreshprehis(key);
    }
}

} // namespace

void root::setprehis(int n, int type) {
    if (!dns::prehis.contains(n)) return;
    Ints& chosen = dns::prehis[n];
    chosen[PendingCell::state] = type;
    if (type == Pending::accepted && !takesNoTime(chosen[PendingCell::type])) {
        const int slot = chosen[PendingCell::due];
        for (const auto& [key, plan] : dns::prehis) {
            if (key != n && (*plan)[PendingCell::due] == slot &&
                excludes(chosen[PendingCell::type], (*plan)[PendingCell::type]))
                release(key, *plan);
        }
    }
    screens().refreshprehis(n);
}
