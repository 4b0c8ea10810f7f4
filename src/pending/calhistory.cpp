#include "pending/calhistory.h"

#include "characters/titles.h"
#include "events/adults_only.h"
#include "events/reacthistory.h"
#include "pending/conditions/subjects.h"
#include "pending/plan.h"
#include "pending/store.h"
#include "state/recorder.h"

namespace calhistory {
namespace {

using Test = void (*)(Plan&);

/// The condition of a base type; null when it has none.
Test testOf(int type) {
    static const std::vector<Test> byType = [] {
        std::vector<Test> tests(Band::atParty);
        for (const auto subject : planned::subjects) {
            for (const planned::Condition& condition : subject()) at(tests, condition.type) = condition.test;
        }
        return tests;
    }();
    return inRange(type, 0, Band::atParty - 1) ? byType[type] : nullptr;
}

/// Whether the event that this one followed from in the past life has been cancelled or dropped.
bool causeIsGone(int parent) {
    if (parent < 1) return false;
    return !dns::prehis.contains(parent) ||
           inRange(dns::prehis[parent][PendingCell::state], Pending::cancelled, Pending::blocked - 1);
}

/// Whether it happens away from the capital.
bool isOutOfReach(const Plan& plan, const Participants& involved) {
    constexpr int partyPlaceCell = 12;
    if (plan[PendingCell::type] == Event::partyHeld) return plan[partyPlaceCell] != Place::capital;
    const person* first = dns::persons.find(involved.front());
    return first && first->pos != Place::capital;
}

} // namespace

void re(Ints& list0, int /*id*/) {
    const int type = list0[PendingCell::type];
    if (oneOf(list0[PendingCell::state], {Pending::happened, Pending::happenedWithPlayer}) ||
        isNotice(withoutParty(type)))
        return;
    Plan plan(list0);
    const Participants involved = reacthistory::rep(plannedRecord(list0), /*forflag10=*/true);
    if (plan.due() && !dns::onparty && std::ranges::any_of(involved, dns::checkflag10)) plan.cancel();
    if (causeIsGone(plan[PendingCell::parent])) plan.cancel();
    if (isOutOfReach(plan, involved) && plan.state() < Pending::cancelled) plan.block();
    // No condition gets the chance to lift this cancellation.
    if (breaksAdultsOnly(IntSpan(list0).subspan(PendingCell::type))) return plan.cancel();
    if (const Test test = testOf(baseType(type))) test(plan);
}

Ints getlist1(const Ints& list0) {
    const int type = baseType(list0[PendingCell::type]);
    return eventList(type, IntSpan(list0).subspan(PendingCell::firstArgument));
}

void addhistory(Ints list) {
    for (const int k : reacthistory::rejobs(list[0])) {
        if (k >= list.count()) continue;
        if (person* p = dns::persons.find(list[k])) list[k - 1] = rejobint(*p);
    }
    dns::addhistory(list);
}

} // namespace calhistory
