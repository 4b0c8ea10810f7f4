// The chronicle that a life begins with. Its records are written straight into the book: what they tell of has already
// happened, so they must have no effects.
#include "characters/kin.h"
#include "characters/status.h"
#include "events/reacthistory.h"
#include "offices/office_table.h"
#include "state/history_list.h"
#include "state/recorder.h"
#include "world_builder/steps.h"

namespace {

constexpr int lawfulBirth = 12;

// Puts the record's number into the history of each person whom reacthistory::rep lists for it.
// Ids that the persons table does not hold are passed over, so who() is asked only for people who
// exist.
void tell(int place, const Ints& event) {
    Ints cells = {0, place, -1};
    cells.append(event);
    const int number = dns::allhistory.Add(cells, Readable::known);
    for (const int id : reacthistory::rep(cells, /*forflag10=*/false)) {
        if (dns::persons.contains(id)) who(id).history.push_back(number);
    }
}

} // namespace

void writePrologue(const std::vector<CastRow>& cast) {
    for (const CastRow& row : cast) {
        person& man = who(row.id);
        const bool humble = man.live && row.has("par") && !ispowerful0(man);
        if (humble) tell(man.pos, eventList(Event::quietWedding, titled(man), titled(man.par())));
    }
    // Going from the eldest down puts an elder child's birth into the book before a younger one's.
    for (const int id : eldestFirst()) {
        const person& child = who(id);
        const bool isCast = std::ranges::find(cast, id, &CastRow::id) != cast.end();
        // buildWorld calls finishAges only after this, so for the dead too the age counts the
        // years since birth: 20 is still told, 21 is not.
        if (!isCast || child.age() > 20 || child.fa == -1 || child.mo == -1) continue;
        tell(who(child.mo).pos,
             eventList(Event::givesBirth, titled(child.mo), id, -1, lawfulBirth, 0, 0, 0, child.fa, child.fa));
    }
    for (const CastRow& row : cast) {
        const int job = row.get("job");
        // The range is tested first, so getjobl is asked only about jobs from premier to lastArmy.
        // Level 5 gets a record, level 6 does not.
        if (!inRange(job, Office::premier, Office::lastArmy) || dns::getjobl(job) > 5) continue;
        tell(Place::capital, eventList(Event::rulerRaisesAlly, Cast::ruler, Titled{Office::none, row.id}, job));
    }
}
