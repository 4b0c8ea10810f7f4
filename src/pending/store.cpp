#include "pending/store.h"

#include "chronicle/history.h"
#include "events/reacthistory.h"
#include "flow/tick.h"
#include "pending/calhistory.h"
#include "pending/foreknowledge.h"
#include "state/calendar.h"
#include "state/event_lists.h"
#include "state/history_list.h"
#include "state/persons.h"
#include "state/plans.h"
#include "state/screens.h"
#include "state/stores.h"
#include "state/tables.h"

namespace root {
namespace {

/// The keys of the entries that have a row.
IntSet rows;

/// The setting that says which rows are listed and which stop the clock.
const HotKey rowSetting{"ftext1"};
constexpr std::string_view pauseOnlyForForeknowledge = "0", listMarkedPersons = "2";

/// The types from here on are offers, not events.
constexpr int firstPanelType = 9000;

bool concernsMarkedPerson(IntSpan record) {
    return std::ranges::any_of(reacthistory::rep(record, /*forflag10=*/false), [](int id) {
        const person* p = dns::persons.find(id);
        return p && (p->isPlayer() || p->onstar() != Star::none);
    });
}

/// The player foresees only what she knew of, and of that what she follows or what concerns those she has marked.
bool isForeseen(const Ints& plan, int type, int key) {
    const myhislist& past = dns::allhistory_past;
    if (key > 0 && key < past.Count() && past.readableOf(key) != Readable::known) return false;
    if (isNotice(type)) return false;
    if (isFollowed(key)) return true;
    return dns::sf[rowSetting] == listMarkedPersons && !contains(dns::dontshowhislist, type) &&
           concernsMarkedPerson(plannedRecord(plan));
}

/// Lists an entry on the panel if it belongs there. In its `firstRow` a court case starts at the third answer.
void offerRow(int key, bool firstRow) {
    swallow("pending row", [&] {
        const PendingRecord entry = dns::prehis.at(key);
        Ints& plan = *entry;
        if (plan[PendingCell::due] <= dns::time() || (key > 0 && rows.contains(key))) return;
        const int type = withoutParty(plan[PendingCell::type]);
        if (type < Event::estateOffer && !isForeseen(plan, type, key)) return;
        calhistory::re(plan, key);
        if (history::re(plannedRecord(plan), /*ispast=*/key > 0).empty()) return;

        rows.add(key);
        if (contrlpause && (dns::sf[rowSetting] != pauseOnlyForForeknowledge || type < firstPanelType))
            setOnpause(true);
        int& state = plan[PendingCell::state];
        if (firstRow && state < Pending::noChoice && contains(dns::prehistype3, type)) state = Pending::refused;
        screens().addPendingRow(key);
    });
}

} // namespace

void addprehis(IntSpan p, int num) {
    if (num == -1) {
        while (dns::prehis.contains(num)) --num;
    }
    if (num < 1 || !dns::prehis.contains(num)) {
        Ints plan;
        plan.reserve(p.size() + 1);
        plan.push_back(Pending::open);
        plan.append(p);
        dns::prehis.set(num, std::move(plan));
    }
    offerRow(num, /*firstRow=*/true);
}

void addprehis0(int num) { offerRow(num, /*firstRow=*/false); }

void removeprehis(int num, bool withdic) {
    if (rows.remove(num)) screens().removePendingRow(num);
    if (withdic) dns::prehis.remove(num);
}

bool hasPendingRow(int key) { return rows.contains(key); }

void forgetPendingRows() { rows.clear(); }

} // namespace root
