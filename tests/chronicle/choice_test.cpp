#include "chronicle/choice.h"

#include <set>

#include "chronicle/composer.h"
#include "state/events/household.h"
#include "state/vocabulary/relations.h"
#include "support/world_fixture.h"

using namespace chronicle;

namespace {

using Choice = WorldFixture;

/// The texts a line read, "again" aside: the frame that its names fill in.
std::vector<std::string> frameOf(const Composition& told) {
    std::vector<std::string> keys;
    for (const std::string& key : told.keys) {
        if (!key.starts_with("again")) keys.push_back(key);
    }
    return keys;
}

TEST_F(Choice, AFrameIsNotToldAgainWithinTenDaysOnHerPageNorOfTheSamePersonsWhateverTheAct) {
    // An elder takes a younger relative for a walk on five days running; the kind has four endings. Each line takes
    // one that was not told in the last ten days: on her page, where each walk is of other persons; or of the same
    // younger one, told to no one, where each walk is another act, with another elder. The fifth, with every ending
    // told, takes the one told longest ago.
    ASSERT_EQ(tellingsOf(Event::elderGuidesYounger), 4);
    person& player = who(Cast::player);
    const int younger = add({.age = 20}).id;
    struct Case {
        const char* name;
        bool toldToHer;
        bool sameYounger;
    };
    for (const Case& each : {Case{"on her page", true, false}, Case{"of the same person", false, true}}) {
        SCOPED_TRACE(each.name);
        const int firstDay = each.toldToHer ? 1 : 40;
        std::vector<std::vector<std::string>> frames;
        for (int day = firstDay; day < firstDay + 5; ++day) {
            const Ints cells{day * slotsPerDay + 1,
                             0,
                             -1,
                             Event::elderGuidesYounger,
                             add({.age = 30}).id,
                             Relation::youngerBrother,
                             each.sameYounger ? younger : add({.age = 20}).id};
            const int number = dns::allhistory.Add(cells, Readable::known);
            if (each.toldToHer) player.history.push_back(number);
            const Composition told = composedLine(dns::allhistory.st(number), /*ispast=*/false, number);
            ASSERT_FALSE(told.segments.empty()) << day;
            frames.push_back(frameOf(told));
            // The choice is the chronicle's own: asked again, the line is the same.
            EXPECT_EQ(composedLine(dns::allhistory.st(number), false, number).segments, told.segments);
        }
        EXPECT_EQ(std::set(frames.begin(), frames.begin() + 4).size(), 4U) << "a frame came back within four days";
        EXPECT_EQ(frames[4], frames[0]);
    }
    // A month on, the same younger one has been told nothing lately: the line takes its own turn.
    const Ints cells{80 * slotsPerDay + 1,     0,      -1, Event::elderGuidesYounger, add({.age = 30}).id,
                     Relation::youngerBrother, younger};
    const int later = dns::allhistory.Add(cells, Readable::known);
    const Composer own(dns::allhistory.st(later), /*ispast=*/false, later);
    EXPECT_EQ(chosenOffset(own, dns::allhistory.st(later), false, later), 0);
}

TEST_F(Choice, ALineHoldsThePersonBoundToEachRoleThatItsMarksName) {
    // The walk's texts are a grown-up's (grown(p4)): the line holds the elder of 30 in that role, and the marks fit
    // the persons it holds; held to a child of 8 there, they do not.
    const int elder = add({.age = 30}).id, younger = add({.age = 20}).id;
    const Ints cells{slotsPerDay + 1, 0, -1, Event::elderGuidesYounger, elder, Relation::youngerSister, younger};
    const int number = dns::allhistory.Add(cells, Readable::known);
    Composition told = composedLine(dns::allhistory.st(number), /*ispast=*/false, number);
    const auto bound = std::ranges::find(told.bound, 4, &RoleBinding::role);
    ASSERT_NE(bound, told.bound.end());
    EXPECT_EQ(bound->id, elder);
    EXPECT_EQ(bound->person.age, 30);
    EXPECT_TRUE(fitsMarks(told.keys, told.bound));
    bound->person.age = 8;
    EXPECT_FALSE(fitsMarks(told.keys, told.bound));
}

} // namespace
