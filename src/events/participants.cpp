/*
 * Turns a history record into the list of persons it concerns. On first use the rows of the three
 * row functions are joined into one table, indexed by type. For a record, rep finds the row of its
 * type and gather walks the row's sources in order, each adding an argument or running a rule such
 * as addWarLeaders. The rules don't check the record's length: Arguments remembers a read past the
 * end, and rep then drops what was gathered and tries the row's fallback.
 */
#include "base/failure.h"
#include "events/participant_rows.h"
#include "families/heads.h"
#include "offices/armies.h"
#include "offices/holders.h"
#include "offices/throne.h"
#include "state/persons.h"
#include "state/vocabulary.h"

namespace participants {
namespace {

template <int id>
void addPreset(Participants& list, Arguments&) {
    list.add(id);
}

template <int (*whoever)()>
void addHolder(Participants& list, Arguments&) {
    list.add(whoever());
}

void addRulerAndMaids(Participants& list, Arguments&) {
    list.add(dns::kingid());
    for (const int servant : who(Cast::dowager).employee) {
        if (dns::checklive(servant) && who(servant).job() == Office::palaceMaid) list.append(servant);
    }
}

// With a2 = 40 the holders of offices 40, 41 and 42 are listed in that order. They are appended
// without a test for duplicates, so somebody holding two of these offices is listed twice.
void addOfficersAndRuler(Participants& list, Arguments& a) {
    const int command = a[2];
    for (int office = command; office <= command + 2; ++office) {
        for (const int officer : dns::jobp(office)) list.append(officer);
    }
    // append takes any number as it is, so a vacant throne has to be tested for here; add would
    // have dropped the -1 itself.
    if (dns::kingid() != -1) list.append(dns::kingid());
}

/// A side of a war is -1 for the empire, or the number of a foreign realm; the army that faces it hears with it.
void addLeadersOfSide(Participants& list, int side) {
    // Holders who are dead are passed over, and add keeps a person with several posts at the first
    // place only.
    const auto addLiving = [&](int id) {
        if (dns::checklive(id)) list.add(id);
    };
    const auto addHolders = [&](std::initializer_list<int> offices) {
        for (const int office : offices) {
            for (const int holder : dns::jobp(office)) addLiving(holder);
        }
    };
    // A side other than -1, 0 or 1 adds nobody.
    if (side == -1) {
        addLiving(dns::kingid());
    } else if (side == 0) {
        addLiving(dns::kingdom0id());
        addLiving(dns::kingdom0armyid());
        addHolders({Office::firstArmyCommander, Office::firstArmyGeneral, Office::firstArmyColonel,
                    Office::firstRealmOfficer, Office::firstRealmRegent});
    } else if (side == 1) {
        addLiving(dns::kingdom1id());
        addLiving(dns::kingdom1armyid());
        addHolders({Office::secondArmyCommander, Office::secondArmyGeneral, Office::secondArmyColonel,
                    Office::secondRealmOfficer, Office::secondRealmRegent});
    }
}

void addLeadersOfBothSides(Participants& list, Arguments& a) {
    addLeadersOfSide(list, a[2]);
    addLeadersOfSide(list, a[3]);
}

void addWarLeaders(Participants& list, Arguments& a) {
    // Any a2 but 0 means the second front, even the -1 read from a record that is too short;
    // gather reports that case afterwards.
    const bool firstFront = a[2] == 0;
    list.add(firstFront ? dns::kingdom0id() : dns::kingdom1id());
    list.add(firstFront ? dns::kingdom0armyid() : dns::kingdom1armyid());
    list.add(dns::rejobp(firstFront ? Office::firstArmyCommander : Office::secondArmyCommander));
    list.add(dns::kingid());
}

/// Every row, found by its types.
struct Table {
    std::vector<Row> rows;
    std::vector<const Row*> byType;

    Table() {
        for (const auto& part : {eventRows(), variantRows(), noticeRows()})
            rows.insert(rows.end(), part.begin(), part.end());
        // byType points into rows, so this loop must wait until rows is complete: a later
        // insertion could move the rows and leave the pointers dangling.
        for (const Row& row : rows) {
            for (const int type : row.types) {
                // New entries are null. A first type of 12 makes 13 entries, of which 0 to 11 stay
                // null until a row claims them.
                if (type >= std::ssize(byType)) byType.resize(type + 1);
                // When two rows list the same type, the later one wins, so a notice row overrides
                // an event row.
                byType[type] = &row;
            }
        }
    }
};

/// Fills `list`; false when the record lacks an argument that the sources read.
bool gather(const Sources& sources, std::span<const int> record, Participants& list) {
    Arguments a(record);
    for (const Source& source : sources) {
        // A condition that reads a missing argument marks the record as too short, even if the
        // source is then skipped.
        if (source.condition && !source.condition(a)) continue;
        if (source.addTo) {
            source.addTo(list, a);
        } else {
            list.add(a[source.argument]);
        }
    }
    return !a.tooShort();
}

} // namespace

// Constant initialization fills these sources before any dynamic initialization runs, so rows that
// copy them never get empty ones.
constinit const Source player{.addTo = addPreset<Cast::player>};
constinit const Source ruler{.addTo = addHolder<dns::kingid>};
constinit const Source realRuler{.addTo = addHolder<dns::getkingdomboss>};
constinit const Source playersAttendant{.addTo = addPreset<Cast::attendant>};
constinit const Source secondArmyCommander{.addTo = addHolder<dns::army1id>};
constinit const Source firstRealmKing{.addTo = addHolder<dns::kingdom0id>};
constinit const Source marquisClanHead{.addTo = addHolder<dns::xiaoboss>};
constinit const Source chancellorClanHead{.addTo = addHolder<dns::xieboss>};
constinit const Source rulerAndMaids{.addTo = addRulerAndMaids};
constinit const Source officersAndRuler{.addTo = addOfficersAndRuler};
constinit const Source leadersOfBothSides{.addTo = addLeadersOfBothSides};
constinit const Source warLeaders{.addTo = addWarLeaders};

const Row* rowOf(int type) {
    // Built once, on the first call, and never changed, so the returned pointers stay valid while
    // the program runs.
    static const Table table;
    return type >= 0 && type < std::ssize(table.byType) ? table.byType[type] : nullptr;
}

} // namespace participants

Participants reacthistory::rep(std::span<const int> record, bool forflag10) {
    using namespace participants;
    // The type stands at index 3, so a record needs at least four entries.
    if (record.size() <= 3) return {};
    const int type = withoutParty(record[3]);
    const Row* row = rowOf(type);
    if (!row) return {};

    Participants list;
    const bool gathered = swallow("participants of event", type, [&] {
        // A row without a busy list uses its audience, whereas a row whose busy list is empty
        // keeps nobody busy.
        if (gather(forflag10 && row->busy ? *row->busy : row->audience, record, list)) return;
        // The first attempt may have added persons before it met the missing argument; they must
        // not mix with the fallback's.
        list = {};
        if (!row->fallback || !gather(*row->fallback, record, list)) fail("the record is too short");
    });
    // A failure can leave the list half filled, and callers get an empty one instead.
    if (!gathered) list = {};
    return list;
}
