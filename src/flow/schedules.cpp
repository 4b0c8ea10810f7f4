// Each character but the player lives by its own schedule: one day in ten for its daily update and its storyline,
// another for its ten-day update.
#include "daily/daily_update.h"
#include "daily/occupations.h"
#include "events/reacthistory.h"
#include "flow/phases.h"
#include "player/story/storylines.h"
#include "state/calendar.h"
#include "state/history_list.h"
#include "state/matching.h"
#include "state/plans.h"
#include "state/recorder.h"
#include "state/reset.h"

namespace {

bool isFirstUpdateDay(const person& p) {
    return p.schedule && at(p.schedule->days, dns::eday10_0).first == dns::eday10_1;
}
bool isSecondUpdateDay(const person& p) {
    return p.schedule && at(p.schedule->days, dns::eday10_0).second == dns::eday10_1;
}
bool isFree(int id) { return dns::checklive(id) && !dns::checkflag10(id); }

/// Those whom the past life has something in store for later today; they wait for it instead of acting.
class ForetoldLaterToday {
public:
    ForetoldLaterToday() {
        if (dns::etime == DayPart::evening || dns::persons_past.empty()) return;
        const int first = dns::time() + 1, last = dns::etime == DayPart::morning ? first + 1 : first;
        for (const auto& [key, plan] : dns::prehis) {
            if (key < 1 || !inRange((*plan)[PendingCell::due], first, last)) continue;
            for (const bool actors : {false, true}) {
                for (const int id : reacthistory::rep(dns::allhistory_past.st(key), actors))
                    keysByPerson_.ensure(id).push_back(key);
            }
        }
    }

    bool holds(int id) const {
        const Ints* keys = keysByPerson_.find(id);
        return keys && dns::persons_past.contains(id) && std::any_of(keys->begin(), keys->end(), [](int key) {
                   return dns::prehis.contains(key) && dns::cando(dns::prehis[key][PendingCell::state]);
               });
    }

private:
    OrderedMap<int, Ints> keysByPerson_;
};

/// A day on which nothing happened in the past life passes quietly again.
bool waitsForThePast(int id, const ForetoldLaterToday& foretold) {
    bool waits = false;
    swallow("schedule", [&] {
        waits = dns::checkhistory0(std::array{Event::idleDay, id}) != -1 || foretold.holds(id);
    });
    return waits;
}

/// Takes a step of the wars; true when that has used up the slot.
bool storyStepTakesSlot(person& p) {
    swallow("war story", [&p] { checkwar1(p); });
    return p.has(Flag::busyToday) || p.has(Flag::busy);
}

void firstUpdate(person& p, const ForetoldLaterToday& foretold) {
    if (dns::etime == DayPart::evening && p.has(Flag::storyStepDue) && storyStepTakesSlot(p)) return;
    if (p.has(Flag::busyToday) || waitsForThePast(p.id, foretold) || storyStepTakesSlot(p)) return;
    swallow("daily update", [&p] { addday(p); });
}

void secondUpdate(person& p, const ForetoldLaterToday& foretold) {
    if (!p.has(Flag::busyToday) && !waitsForThePast(p.id, foretold)) swallow("ten-day update", [&p] { addday0(p); });
}

/// Asks early for the persons a few steps on, and for the day of this period in the schedules of those nearer,
/// which lie elsewhere again: a person fetched a few steps ago shows where.
void fetchAheadWithSchedule(std::span<person* const> snapshot, std::size_t index) {
    if (index + 6 < snapshot.size()) fetchAhead(snapshot[index + 6]);
    if (index + 3 < snapshot.size() && snapshot[index + 3]->schedule)
        __builtin_prefetch(snapshot[index + 3]->schedule->days.data() + dns::eday10_0);
}

/// The records as they are now: one that is replaced under its id during a pass is still walked as it was. One pass
/// takes it at a time, so the list is kept from one to the next, and only those added at the end since are looked up
/// while no record has been replaced. Valid until the next call.
std::span<person* const> everyone() {
    struct Snapshot {
        std::vector<person*> records;
        std::uint64_t of = 0; ///< The table's `records` when they were found.
    };
    static dns::WorldCache<Snapshot> kept;
    Snapshot& snapshot = kept.value;
    const IntSpan ids = dns::persons.ids();
    std::size_t index = snapshot.of == dns::persons.records() ? std::min(snapshot.records.size(), ids.size()) : 0;
    snapshot.records.resize(ids.size());
    for (; index < ids.size(); ++index) snapshot.records[index] = dns::persons.find(ids[index]);
    snapshot.of = dns::persons.records();
    return snapshot.records;
}

} // namespace

void phase::storylines() {
    if (dns::etime != DayPart::morning) return;
    const std::span<person* const> snapshot = everyone();
    for (std::size_t index = 0; index < snapshot.size(); ++index) {
        fetchAheadWithSchedule(snapshot, index);
        person* p = snapshot[index];
        p->removeflag(Flag::busyToday);
        if (dns::checklive(p->id) && !p->isPlayer() && isFirstUpdateDay(*p))
            swallow("storyline", [p] { checkwar(*p); });
    }
}

void phase::characterUpdates() {
    dns::liveperson.remove(Cast::player);
    const ForetoldLaterToday foretold;
    const std::span<person* const> snapshot = everyone();
    for (std::size_t index = 0; index < snapshot.size(); ++index) {
        fetchAheadWithSchedule(snapshot, index);
        person* p = snapshot[index];
        if (!p->live || p->age() < 5 || p->isPlayer()) continue;
        if (isFirstUpdateDay(*p)) {
            if (isFree(p->id)) firstUpdate(*p, foretold);
        } else if (isSecondUpdateDay(*p) && isFree(p->id)) {
            secondUpdate(*p, foretold);
        }
    }
}
