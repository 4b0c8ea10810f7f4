#include <functional>
#include <set>

#include "chronicle/history.h"
#include "chronicle/sentence.h"
#include "state/calendar.h"
#include "state/event_bands.h"
#include "state/events/party_notices.h"
#include "state/events/society.h"
#include "state/history_list.h"
#include "state/texts.h"
#include "state/vocabulary.h"
#include "state/vocabulary/cast.h"
#include "state/vocabulary/offices.h"
#include "state/vocabulary/parties.h"
#include "state/vocabulary/skills.h"
#include "support/world_fixture.h"

namespace {

using DayOfTheFeed = WorldFixture;

/// The words of a line after the giver's name up to the next name, as the eye takes in how it reads.
std::string textOf(const Segments& line, int giver) {
    std::string words;
    bool afterGiver = false;
    for (const Segment& segment : line) {
        if (segment.isName() && afterGiver) break;
        if (afterGiver) words += segment.text;
        afterGiver = afterGiver || segment.person == giver;
    }
    return words;
}

TEST_F(DayOfTheFeed, TheGuestsOfOneAfternoonTakeTheirTellingsInTurnSoThatNeighboursDiffer) {
    // Guests come up one after another, at her coming of age or at her wedding, the same sum from each; each line
    // opens otherwise than the one before, and a line of another kind between them takes no turn. The feed shows a
    // copy, which reads as the line itself.
    const auto hairpin = [](int slot, int giver) {
        return Ints{slot, 0, -1, Event::birthdayMoneyForPlayer, 0, giver, 0, Cast::player, 100, 0};
    };
    const auto wedding = [](int slot, int giver) {
        return Ints{slot, 0, -1, atParty(Event::weddingMoneyForPlayer), 0, giver, 100, 2};
    };
    int day = 50;
    for (const auto& gift : {std::function<Ints(int, int)>(hairpin), std::function<Ints(int, int)>(wedding)}) {
        for (const int language : {0, 1}) {
            useLanguage(language);
            const int slot = 2 + ++day * slotsPerDay;
            std::vector<std::string> lines;
            for (int guest = 0; guest < 14; ++guest) {
                const person& giver = add({.age = 30 + guest, .sex = guest % 2 == 0 ? Sex::male : Sex::female});
                const Ints cells = gift(slot, giver.id);
                const int number = dns::allhistory.Add(cells, Readable::known);
                lines.push_back(textOf(history::re(cells, /*ispast=*/false, number), giver.id));
                EXPECT_EQ(textOf(history::re(cells), giver.id), lines.back()) << language << ", guest " << guest;
                if (guest == 5) dns::allhistory.Add(Ints{slot, 0, -1, Event::partyHeld, 0, giver.id}, Readable::known);
            }
            EXPECT_EQ(std::set<std::string>(lines.begin(), lines.begin() + 12).size(), 12U) << language << day;
            for (std::size_t at = 1; at < lines.size(); ++at) EXPECT_NE(lines[at], lines[at - 1]) << language << day;
        }
    }
}

TEST_F(DayOfTheFeed, ADisplayAtAFeastIsToldOnceAndTheLaterAdmirersJoinIn) {
    // Five guests applaud one dance in one slot: the first line tells the display, the others tell each guest joining
    // in, each in words of its own, and none tells the dance again.
    const person& host = add({.age = 60});
    const Ints performance{5000, Cast::player, PartyKind::jubilee, 0, host.id, Skill::dance};
    int day = 80;
    for (const int language : {0, 1}) {
        useLanguage(language);
        const int slot = 3 + ++day * slotsPerDay;
        const std::string display = language == 0 ? "一展" : "display of";
        std::vector<std::string> lines;
        for (int guest = 0; guest < 5; ++guest) {
            const person& admirer = add({.age = 25 + guest});
            Ints cells{slot, 0, -1, atParty(Event::applaudsPerformance)};
            cells.insert(cells.end(), performance.begin(), performance.end());
            cells.insert(cells.end(), {0, admirer.id, guest % 2, 0});
            const int number = dns::allhistory.Add(cells, Readable::known);
            std::string words;
            for (const Segment& segment : history::re(cells, /*ispast=*/false, number)) words += segment.text;
            lines.push_back(words);
        }
        EXPECT_NE(lines[0].find(display), std::string::npos) << lines[0];
        for (std::size_t at = 1; at < lines.size(); ++at) {
            EXPECT_EQ(lines[at].find(language == 0 ? "一展" : "gave a display"), std::string::npos) << lines[at];
            EXPECT_NE(lines[at], lines[at - 1]) << language;
        }
    }
}

} // namespace
