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

TEST_F(Choice, AFrameToldOnAPageWithinTenDaysIsNotToldAgain) {
    // Four elders walk four younger brothers on four days running, all of them told to the player: each line of the
    // kind has four endings, and each takes one that her page has not just read, whichever its own turn would be.
    ASSERT_EQ(tellingsOf(Event::elderGuidesYounger), 4);
    person& player = who(Cast::player);
    const auto tell = [&](int day, int elder, int younger) {
        const Ints cells{day * slotsPerDay + 1,    0,      -1, Event::elderGuidesYounger, elder,
                         Relation::youngerBrother, younger};
        const int number = dns::allhistory.Add(cells, Readable::known);
        for (person* reader : {&player, &who(elder), &who(younger)}) reader->history.push_back(number);
        return number;
    };
    std::set<std::vector<std::string>> frames;
    for (int day = 1; day <= 4; ++day) {
        const int number = tell(day, add({.age = 30}).id, add({.age = 20}).id);
        const Composition told = composedLine(dns::allhistory.st(number), /*ispast=*/false, number);
        ASSERT_FALSE(told.segments.empty()) << day;
        EXPECT_TRUE(frames.insert(frameOf(told)).second) << "day " << day << " repeats a frame of the days before";
        // The choice is the chronicle's own: asked again, the line is the same.
        EXPECT_EQ(composedLine(dns::allhistory.st(number), false, number).segments, told.segments);
    }
    // Eleven days on, the page has had time to forget: the first ending may come back, and the line takes its own turn.
    const int later = tell(16, add({.age = 30}).id, add({.age = 20}).id);
    const Composer own(dns::allhistory.st(later), /*ispast=*/false, later);
    EXPECT_EQ(chosenOffset(own, dns::allhistory.st(later), false, later), 0);
}

} // namespace
