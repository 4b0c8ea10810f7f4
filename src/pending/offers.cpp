/*
 * Turns invitations and sales into pending records and stores them through `addprehis`. The key -1
 * makes the store look downwards for a free key, so a new offer does not replace a waiting one.
 */
#include "pending/offers.h"

#include "pending/store.h"
#include "state/plans.h"
#include "state/recorder.h"

namespace root {
namespace {

template <class... Arguments>
void offer(int slot, int type, const Arguments&... arguments) {
    // The -1 here is the parent cell: `Plan` fills an outcome only for a record without a parent.
    Ints record{slot, Place::capital, -1};
    record.append(eventList(type, arguments...));
    addprehis(record, -1);
}

/// A planned party's kind, host and other persons.
IntSpan partyDetails(int key) { return IntSpan(dns::preparties.at(key)).subspan(2); }

} // namespace

void senddate(const Ints& content) {
    const int slot = content[0], activity = content[1], inviter = content[2];
    if (activity == Activity::party) {
        offer(slot, Event::dateInvitation, activity, inviter, content[3], partyDetails(content[3]), 0, 0);
    } else {
        // All after the slot is passed on as it stands: [12, 3, 40] falls due at 12 with the
        // arguments 3 and 40.
        offer(slot, Event::dateInvitation, IntSpan(content).subspan(1));
    }
}

void sendparty(int num) { offer(dns::preparties.at(num)[0], Event::partyInvitation, num, partyDetails(num)); }

void addshopitem(int item, int cost, int endtime) { offer(endtime, Event::itemOffer, item, cost); }

void sendestate(int id0, int cost, int endtime) { offer(endtime, Event::estateOffer, id0, cost); }

} // namespace root
