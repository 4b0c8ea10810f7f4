#include "player/outings.h"

#include "base/random.h"
#include "player/stored_list.h"
#include "state/calendar.h"
#include "state/persons.h"
#include "state/tables.h"

namespace {
constexpr StoredList outings("location");
}

bool dns::checklocation(int num) { return outingList().contains(num) && !isOutingOff(num); }

void dns::addlocation(int num) {
    if (!outingList().contains(num)) outings.append(num);
}

void dns::removelocation(int num) {
    const int position = outingList().indexOf(num);
    if (position >= 0) outings.removeAt(position);
}

Ints outingList() { return outings.entries(); }

bool isOutingOff(int place) { return outings.isOff(place); }

void toggleOuting(int place) {
    if (place != Outing::home) outings.toggle(place);
}

void moveOuting(int position, int direction) { outings.move(position, direction); }

int drawOuting() {
    if (thePlayer().jailtime() >= dns::time()) return Outing::home;
    Ints places = outingList();
    std::erase_if(places, isOutingOff);
    int total = 0;
    for (int rank = 0; rank < places.count(); ++rank) total += at(dns::loran, rank);
    const int drawn = drawInt(0, total);
    int sum = 0;
    for (int rank = 0; rank < places.count(); ++rank) {
        sum += at(dns::loran, rank);
        if (drawn <= sum) return places[rank];
    }
    return 0;
}
