// How a line styles the persons it names by their titles.
#include "offices/titles.h"
#include "proofreading/made_up_lines.h"
#include "state/vocabulary/cast.h"
#include "state/vocabulary/offices.h"
#include "support/world_fixture.h"

namespace {

using Titles = WorldFixture;

TEST_F(Titles, ATitleThatDoesNotFitWhoBearsItIsCounted) {
    useLanguage(1);
    const std::string minister = dns::rejobints(Office::warMinister) + " ";
    const int child = add({.age = 10}).id, grownUp = add({.age = 40}).id;
    person& mother = add({.age = 40, .sex = Sex::female, .job = Office::warMinister});
    who(Cast::player).mo = mother.id;
    const std::string ruler = dns::rejobints(dns::jobtoi(who(Cast::ruler))) + " ";
    const auto name = Segment::name;
    const Case cases[] = {
        {{minister, name(child), " rode out"},
         "child under 16 with a grown-up's title",
         1,
         {40, 0, -1, 99, Office::warMinister, child}},
        {{minister, name(grownUp), " rode out"},
         "child under 16 with a grown-up's title",
         0,
         {40, 0, -1, 99, Office::warMinister, grownUp}},
        {{"", name(Cast::ruler), " rode out"}, "the reigning ruler named bare", 1, {40, 0, -1, 99, 0, Cast::ruler}},
        {{ruler, name(Cast::ruler), " rode out"}, "the reigning ruler named bare", 0, {40, 0, -1, 99, 0, Cast::ruler}},
        // Her mother is met as her mother, not as a stranger in office.
        {{"", name(Cast::player), " called on " + minister, name(mother.id)},
         "the player's kin met as a stranger",
         1,
         {40, 0, -1, 99, 0, Cast::player, Office::warMinister, mother.id}},
        {{"", name(Cast::player), " called on mother ", name(mother.id)},
         "the player's kin met as a stranger",
         0,
         {40, 0, -1, 99, 0, Cast::player, Office::warMinister, mother.id}},
    };
    expectCounts(cases);
}

} // namespace
