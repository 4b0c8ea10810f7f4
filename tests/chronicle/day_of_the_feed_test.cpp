#include "chronicle/sentence.h"
#include "sim/reading.h"
#include "state/calendar.h"
#include "state/event_bands.h"
#include "state/texts.h"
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

} // namespace
