#include <set>

#include "chronicle/history.h"
#include "chronicle/sentence.h"
#include "state/calendar.h"
#include "state/event_bands.h"
#include "state/history_list.h"
#include "state/texts.h"
#include "state/vocabulary.h"
#include "state/vocabulary/cast.h"
#include "state/vocabulary/offices.h"
#include "support/world_fixture.h"

namespace {

using DayOfTheFeed = WorldFixture;

/// The words of a line between its first name and the next, as the eye takes in how it opens.
std::string openingOf(const Segments& line) {
    std::string opening;
    int names = 0;
    for (const Segment& segment : line) {
        if (segment.isName() && ++names == 2) break;
        if (names == 1 && !segment.isName()) opening += segment.text;
    }
    return opening;
}

TEST_F(DayOfTheFeed, TheGuestsOfOneAfternoonTakeTheirTellingsInTurnSoThatNeighboursDiffer) {
    // Guests come up one after another; each line opens otherwise than the one before, however their numbers fall,
    // and a line of another kind between them takes no turn. The feed shows a copy, which reads as the line itself.
    for (const int language : {0, 1}) {
        useLanguage(language);
        const int slot = 2 + 50 * slotsPerDay;
        std::vector<std::string> openings;
        for (int guest = 0; guest < 14; ++guest) {
            const person& giver = add({.age = 30 + guest, .sex = guest % 2 == 0 ? Sex::male : Sex::female});
            const Ints cells{slot, 0, -1, Event::birthdayMoneyForPlayer, 0, giver.id, 0, Cast::player, 100, 0};
            const int number = dns::allhistory.Add(cells, Readable::known);
            openings.push_back(openingOf(history::re(cells, /*ispast=*/false, number)));
            EXPECT_EQ(openingOf(history::re(cells)), openings.back()) << language << ", guest " << guest;
            if (guest == 5) dns::allhistory.Add(Ints{slot, 0, -1, Event::partyHeld, 0, giver.id}, Readable::known);
        }
        EXPECT_EQ(std::set<std::string>(openings.begin(), openings.begin() + 12).size(), 12U) << language;
        for (std::size_t at = 1; at < openings.size(); ++at) EXPECT_NE(openings[at], openings[at - 1]) << language;
    }
}

} // namespace
