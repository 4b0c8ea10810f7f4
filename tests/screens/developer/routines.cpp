/*
 * Runs the work on pending events slowly and visibly, and fills a page with copies of a template.
 * test00() walks the store twice through walk(), first to settle today's invitations and then to
 * evaluate what is there, and finally sweeps out what is past. Failures are caught entry by entry,
 * so a broken one does not end the run.
 */
#include "routines.h"

#include "base/failure.h"
#include "base/json.h"
#include "flow/phases.h"
#include "pending/calhistory.h"
#include "pending/choices.h"
#include "pending/store.h"
#include "platform/window.h"
#include "state/calendar.h"
#include "state/events/panel.h"
#include "state/plans.h"
#include "state/screens.h"
#include "state/stores.h"

namespace root {
namespace {

void settleInvitation(Ints& plan, int key) {
    if (plan[PendingCell::due] != dns::time() ||
        !oneOf(plan[PendingCell::type], {Event::dateInvitation, Event::partyInvitation}))
        return;
    settlePending(plan, key);
    removeprehis(key, /*withdic=*/true);
}

void evaluate(Ints& plan, int key) {
    // An entry still ahead is brought up to date only where it has a row; without one it waits for its day rather than
    // being taken out of the store.
    const int due = plan[PendingCell::due];
    if (due == dns::time()) settlePending(plan, key);
    if (due <= dns::time()) {
        removeprehis(key, /*withdic=*/false);
    } else if (hasPendingRow(key)) {
        calhistory::re(plan, key);
        setprehis(key, plan[PendingCell::state]);
    }
}

// Takes the map by value, because the steps remove entries from the store while the walk goes on
// over many frames.
Routine walk(PendingMap snapshot, void (*step)(Ints& plan, int key), std::string stage) {
    for (const auto& [key, plan] : snapshot) {
        showc2t0(json::write(*plan));
        co_await nextFrame();
        try {
            step(*plan, key);
        } catch (const std::exception& error) {
            noteFailure(stage, error);
            screens().posterr(stage + error.what());
        }
    }
}

} // namespace

void showc2t0(const std::string& text) { canvas2().replace("developer/line", "text0").text(text); }

Routine test00() {
    screens().posterr("test00");
    dns::flags.set("gotoparty", false);
    screens().posterr("test01");
    co_await walk(dns::prehis.all(), settleInvitation, "cal1_");
    screens().posterr("test02");
    // Taken after the first walk, so what that removed is not evaluated again.
    const PendingMap snapshot = dns::prehis.all();
    co_await walk(snapshot, evaluate, "cal2_");
    screens().posterr("test03");
    // The length is tested first: an entry cut to one cell has no due day to read, and is removed
    // for that. Entries due today stay.
    for (const auto& [key, plan] : snapshot)
        if (plan->count() <= PendingCell::due || (*plan)[PendingCell::due] < dns::time()) dns::prehis.remove(key);
    screens().posterr("test04");
    showc2t0("顺利完成");
}

} // namespace root

Routine cfile::test(Node object) {
    const Node container = object["Text1"];
    Node last;
    for (int made = 0; made < 1000; ++made) {
        co_await nextFrame();
        // Each copy loses its button one round later, so only the last one keeps it. In the first
        // round there is no copy yet.
        if (last) last["b0"].hide();
        ui::collectGarbage();
        last = container.add("developer/chooseequipbt2");
    }
    root::dlog("done");
}

void dishelp::dis(const Node& object) { object.hide(); }
