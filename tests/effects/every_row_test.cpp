// Every row runs to its end on a well-formed record.
#include <map>
#include <set>

#include "events/acthistory.h"
#include "events/effects/rows.h"
#include "events/reacthistory.h"
#include "state/event_bands.h"
#include "state/persons.h"
#include "state/plans.h"
#include "state/vocabulary.h"
#include "support/world_fixture.h"

namespace {

constexpr int lastArgument = 17;

/// The arguments that a small person id cannot stand in for, by base type and argument number.
const std::map<int, std::map<int, int>> fixedArguments = {
    {Event::caseOpened, {{11, PetitionKind::official}}},
    {Event::caseQuashed, {{4, PetitionKind::official}, {13, 0}}},
    {Event::punishedWithoutTrial, {{14, Punishment::fine}, {15, -1}}},
    {Event::sentenced, {{13, Punishment::fine}, {14, -1}}},
    {Event::invitesPlayerOut, {{2, Outing::lakeside}}},
};

/// A world in which argument k of a record names person k, so that one value serves as a person, a skill or a place.
class Stage : public WorldFixture {
public:
    Stage() {
        for (int id = 2; id <= lastArgument; ++id) add({.id = id, .sex = id % 4 < 2 ? Sex::female : Sex::male});
        for (const int id : {Cast::dowager, Cast::youngGeneral, Cast::hiddenSon}) add({.id = id});
        for (const int job : {Office::palaceDoctor, Office::secondArmyCommander, Office::premier}) add({.job = job});
        wed(who(3), add({.sex = Sex::female}));
        const int master = add().id, mother = add({.sex = Sex::female}).id;
        for (int id = 2; id <= lastArgument; ++id) {
            who(id).master = master;
            who(id).mo = mother;
            who(id).beforlostmemoryid = add().id;
            who(id).beforlostid = add().id;
            who(id).changeid = add().id;
            who(who(id).changeid).changeid = id;
        }
        dns::partycontent = {PartyKind::poetry, master, 0, 0, 0};
        dns::cases[0].push_back({10, -1, Offence::bribery, 2, master, 1, 0, LawCourt::ministry});
    }

private:
    void TestBody() override {}
};

/// Title codes name no person here, so a row that takes one for a person fails.
Ints wellFormedRecord(int type) {
    Ints record{1, 0, -1, type};
    for (int number = 2; number <= lastArgument; ++number) record.push_back(number);
    for (const int number : reacthistory::rejobs(type)) {
        if (number <= lastArgument) record[number + 2] = Office::clansman;
    }
    if (const auto fixed = fixedArguments.find(baseType(type)); fixed != fixedArguments.end()) {
        for (const auto& [number, value] : fixed->second) record[number + 2] = value;
    }
    return record;
}

// A subject left out of the table would change nothing in the world, and two rows of one type would hide one.
TEST(EveryRow, BelongsToOneTypeAndEverySubjectIsInTheTable) {
    std::set<int> types;
    for (const effects::Row& row : effects::allRows()) EXPECT_TRUE(types.insert(row.type).second) << row.type;
    using namespace effects;
    for (const Rows subject :
         {courtRows(),    haremRows(),           palaceLifeRows(),   justiceRows(),     playerRows(),
          marriageRows(), courtshipRows(),       parentageRows(),    healthRows(),      missingRows(),
          newLivesRows(), swappedChildrenRows(), rescuesRows(),      householdRows(),   learningRows(),
          everydayRows(), partyCompanyRows(),    partyScandalRows(), partyPerilsRows(), storiesRows()}) {
        EXPECT_FALSE(subject.empty());
        for (const Row& row : subject) EXPECT_TRUE(types.contains(row.type)) << row.type;
    }
}

TEST(EveryRow, RunsToItsEnd) {
    for (const effects::Row& row : effects::allRows()) {
        const Stage stage;
        acthistory::act(wellFormedRecord(row.type), -1);
        EXPECT_FALSE(swallowedFailures().contains(keyOf("effect ", row.type))) << "type " << row.type;
    }
}

} // namespace
