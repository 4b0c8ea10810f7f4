#include "world_builder/world_builder.h"

#include "base/random.h"
#include "editor/model/office_lists.h"
#include "editor/model/relations.h"
#include "state/reset.h"
#include "state/texts.h"
#include "world_builder/steps.h"

namespace {

void fillStores() {
    setCustomText("dname", {"大晟", "Sheng"});
    setCustomText("dyear0", {"永安", "Yongan"});
    dns::ints.set("dyear0", 1); // the year in which that era begins
    dns::ints.set("army0", 8000);
    dns::ints.set("army1", 12000);
    dns::ints.set("kingdom0army", 40000);
    dns::ints.set("kingdom1army", 60000);
}

/// The game walks its characters in the order of their registration, which for the preset world is that of their ids.
void sortPersonsById() {
    PersonTable sorted;
    for (int id = 1; id <= dns::persons.size(); ++id) {
        if (!dns::persons.contains(id)) fail("the world is too small to reach the ids of its cast; it ends before", id);
        sorted.set(id, std::make_unique<person>(who(id)));
    }
    dns::persons = std::move(sorted);
}

} // namespace

void buildWorld(const std::string& worldFolder, std::uint64_t seed, int multiple) {
    const WorldTables tables = readWorldTables(worldFolder);
    dns::resetAll();
    dns::init();
    dns::onedit = true;
    addp::setjobs();
    seedRandom(seed);

    Population people;
    fillStores();
    addCast(people, tables.cast);
    addCastFamilies(people, tables.cast);
    for (const HouseRow& house : tables.houses) addHouse(people, house);
    // Cadet branches under the same names, whose elders hold a civil rank instead of the house's seat.
    for (int branch = 0; branch < 3 * (multiple - 1); ++branch) {
        for (const HouseRow& house : tables.houses) addHouse(people, {house.family, Office::civilHonour + 20, 0});
    }
    addOfficers(people);
    addTownsfolk(people);
    for (int more = 0; more < 5 * (multiple - 1); ++more) addTownsfolk(people);
    people.growFamilies();
    addApprentices(people);
    addServants(people);
    sortPersonsById();
    nameKinApart();

    settleStanding(tables.cast);
    addp::setlo();
    fillOffices(people);
    trainOfficeHolders();
    settleFeelings(tables);
    settleLooks(tables.cast);
    writePrologue(tables.cast);
    people.finishAges();
    dns::cliveperson();
}
