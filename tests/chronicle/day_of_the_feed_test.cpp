#include "chronicle/sentence.h"
#include "sim/reading.h"
#include "state/calendar.h"
#include "state/event_bands.h"
#include "state/texts.h"
#include "state/vocabulary/offices.h"
#include "support/world_fixture.h"

namespace {

using DayOfTheFeed = WorldFixture;

/// A hundred guests' gifts in one afternoon: the simulator's day measure reads each line as one skims it, so lines that
/// differ only in the giver's name, title and sum are one sentence, and another way of telling is another.
TEST_F(DayOfTheFeed, LinesThatDifferOnlyInNamesTitlesAndSumsAreOneSentence) {
    for (const int language : {0, 1}) {
        useLanguage(language);
        const person& minister = add({.age = 50, .sex = Sex::male, .job = Office::palaceDoctor});
        const person& aide = add({.age = 30, .sex = Sex::female, .job = Office::courtAide});
        const int slot = 2 + 40 * slotsPerDay;
        sim::Reader reader;
        const auto read = [&](const person& giver, int amount, const std::string& words) {
            const Ints record{slot, 0, -1, 3032, giver.job(), giver.id, 0, 1, amount, 0};
            const std::string title = chronicle::titleFor(giver.job(), &giver, giver.age());
            const Segments line{dns::gettimes(slot, true, true, false) + " " + title, Segment::name(giver.id),
                                " " + words + " " + typography::numeral(amount)};
            reader.read(record, line, "", /*fed=*/true, {});
        };
        read(minister, 400, "entered a gift in the book");
        read(aide, 100, "entered a gift in the book");
        read(aide, 50, "raised a cup");
        const sim::Counts counts = reader.counts();
        EXPECT_EQ(counts.at("feed: most lines of one sentence in a day"), 2) << language;
    }
}

} // namespace
