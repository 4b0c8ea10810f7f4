/*
 * Carries out what a recorded event does to the world, by finding a function for the event's type.
 * The rows of the separate subjects are joined once into one list, and an array indexed by type
 * holds pointers into that list. `act` strips the party from the type first, then either queues a
 * deferred event or runs its row; a type with neither does nothing.
 */
#include "events/acthistory.h"

#include <array>
#include <vector>

#include "events/effects/effect.h"
#include "events/effects/rows.h"
#include "state/event_bands.h"

effects::Rows effects::allRows() {
    static const std::vector<Row> rows = [] {
        std::vector<Row> all;
        for (const Rows subject :
             {courtRows(),    haremRows(),           palaceLifeRows(),   justiceRows(),     playerRows(),
              marriageRows(), courtshipRows(),       parentageRows(),    healthRows(),      missingRows(),
              newLivesRows(), swappedChildrenRows(), rescuesRows(),      householdRows(),   learningRows(),
              everydayRows(), partyCompanyRows(),    partyScandalRows(), partyPerilsRows(), storiesRows()}) {
            all.insert(all.end(), subject.begin(), subject.end());
        }
        return all;
    }();
    return rows;
}

namespace acthistory {
namespace {

constexpr int typeLimit = Band::awakenedOther + 1000;

/// The row of an event type, or null.
const effects::Row* rowOf(int type) {
    static const auto byType = [] {
        std::array<const effects::Row*, typeLimit> index{};
        // Types without a row keep the null from `index{}`. If two rows shared a type, the later
        // one in the joined list would replace the earlier.
        for (const effects::Row& row : effects::allRows()) at(index, row.type) = &row;
        return index;
    }();
    return inRange(type, 0, typeLimit - 1) ? byType[type] : nullptr;
}

} // namespace

void act(const Ints& record, int eventnum) {
    if (record.count() <= RecordCell::type) return;
    const int type = withoutParty(record[RecordCell::type]);
    const effects::Effect effect(record, eventnum);
    if (inRange(type, Band::deferred, Band::awakened - 1)) {
        dns::addtohappen(effect.withoutParent());
    } else if (const effects::Row* row = rowOf(type)) {
        swallow("effect", type, [&] { row->apply(effect); });
    }
}

} // namespace acthistory
