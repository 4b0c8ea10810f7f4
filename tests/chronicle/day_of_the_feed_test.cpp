#include <set>

#include "chronicle/history.h"
#include "chronicle/sentence.h"
#include "sim/faults_minors.h"
#include "sim/reading.h"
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

/// A hundred guests' gifts in one afternoon: the simulator's day measures read each line as one skims it, so lines that
/// differ only in the giver's name, title and sum are one sentence, another way of telling is another, and lines that
/// open alike are counted together whatever their endings.
TEST_F(DayOfTheFeed, LinesThatDifferOnlyInNamesTitlesAndSumsAreOneSentence) {
    for (const int language : {0, 1}) {
        useLanguage(language);
        const person& minister = add({.age = 50, .sex = Sex::male, .job = Office::palaceDoctor});
        const person& aide = add({.age = 30, .sex = Sex::female, .job = Office::courtAide});
        const person& honoured = add({.age = 15, .sex = Sex::female});
        const int slot = 2 + 40 * slotsPerDay;
        sim::Reader reader;
        const auto read = [&](const person& giver, int amount, const std::string& opening,
                              const std::string& ending = "") {
            const Ints record{slot, 0, -1, 3032, giver.job(), giver.id, 0, honoured.id, amount, 0};
            const std::string title = chronicle::titleFor(giver.job(), &giver, giver.age());
            const Segments line{dns::gettimes(slot, true, true, false) + " " + title, Segment::name(giver.id),
                                " " + opening + " ", Segment::name(honoured.id),
                                " with " + typography::numeral(amount) + ending};
            reader.read(record, line, "", /*fed=*/true, {});
        };
        read(minister, 400, "entered a gift in the book for");
        read(aide, 100, "entered a gift in the book for");
        read(aide, 50, "raised a cup to");
        read(minister, 200, "entered a gift in the book for", ", then stayed for the feast");
        const sim::Counts counts = reader.counts();
        EXPECT_EQ(counts.at("feed: most lines of one sentence in a day"), 2) << language;
        // A line with another ending still opens as the others do.
        EXPECT_EQ(counts.at("feed: most lines of a day that open alike"), 3) << language;
    }
}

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

TEST_F(DayOfTheFeed, TheSimulatorKnowsAGuestsWordsToldByPlaceInTheMouthOfKin) {
    // The player's mother gives as family; were she told as a guest, in whichever telling her place gave, the
    // simulator counts it.
    useLanguage(1);
    const person& mother = add({.age = 40, .sex = Sex::female});
    who(Cast::player).mo = mother.id;
    const Ints cells{2, 0, -1, Event::birthdayMoneyForPlayer, 0, mother.id, 0, Cast::player, 100, 0};
    const auto faultsOf = [&](const std::string& text) {
        sim::Counts faults;
        sim::countMinorsFaults(cells, {text}, text, faults);
        return faults["the player's own kin met as a host to call on"];
    };
    EXPECT_EQ(faultsOf(dns::af["eventt30323_7"] + " x " + dns::af["eventt30324_7"] + " 100 taels"), 1);
    EXPECT_EQ(faultsOf(dns::af["eventt30323_k0"] + " x " + dns::af["eventt30324_k0"] + " 100 taels"), 0);
}

} // namespace
