// A line as every check receives it, and the readings that many checks share.
#include <set>

#include "proofreading/line.h"
#include "proofreading/proofreader.h"
#include "proofreading/words.h"
#include "state/calendar.h"
#include "state/events/lesson_notices.h"
#include "support/world_fixture.h"

namespace {

using ALine = WorldFixture;

TEST_F(ALine, ADayIsTheDatesMorningAfternoonAndEvening) {
    // Three slots make a day: 1 to 3 give day 0 and 4 opens day 1. Slot 0 lies before the first
    // day and gives -1, which is why the loop below starts at 1.
    EXPECT_EQ(proofreading::dayOf(1), 0);
    EXPECT_EQ(proofreading::dayOf(3), 0);
    EXPECT_EQ(proofreading::dayOf(4), 1);
    EXPECT_EQ(proofreading::dayOf(0), -1);
    for (int slot = 1; slot < 3 * slotsPerDay; ++slot) {
        EXPECT_EQ(proofreading::dayOf(slot) + 1, dns::getdaynum(slot)) << slot;
    }
}

TEST_F(ALine, ItReadsTheRecordsFieldsAndACellPastItsEndAsZero) {
    const person& child = add({.age = 6});
    // The month's first slot is a morning, so two more make that day's evening.
    const int may = dns::gettimestartandend(1, 5)[0] + 2;
    const Ints record{may, 0, -1, Event::lessonHeld + 10000, 0, child.id};
    const Segments segments{"",      Segment::name(child.id), " learned, and ", Segment::name(Cast::ruler),
                            " and ", Segment::name(child.id), " sang"};
    const proofreading::Line line(record, segments, proofreading::plainText(segments), /*fed=*/true, {});
    EXPECT_EQ(line.type, Event::lessonHeld);
    EXPECT_EQ(line.month(), 5);
    EXPECT_EQ(line.part(), DayPart::evening);
    EXPECT_EQ(line.cell(5), child.id);
    // The record ends at cell 5. Past it a cell reads 0 but an age reads -1, so an absent person
    // is not taken for one aged 0.
    EXPECT_EQ(line.cell(9), 0);
    EXPECT_EQ(line.ageAt(5), 6);
    EXPECT_EQ(line.ageAt(9), -1);
    EXPECT_EQ(line.personAt(5), &child);
    // The child is named twice and listed once, in the order of first mention.
    EXPECT_EQ(line.named(), (std::vector<int>{child.id, Cast::ruler}));
    EXPECT_TRUE(line.names(Cast::ruler));
    EXPECT_FALSE(line.names(Cast::informant));
    // Each of the seven segments is followed by a bar and a name is written as nothing, so the
    // empty opening and the first name give the two bars at the start.
    EXPECT_EQ(line.words, "|| learned, and || and || sang|");
}

TEST_F(ALine, SentencesAreComparedWithoutTheirNamesNumbersOrAgain) {
    const person& man = add();
    // The date falls away, the name becomes @, and 300 is dropped while the blanks on both sides
    // of it stay, which leaves two blanks before taels.
    const Segments one{dns::gettimes(4, true, true, false), Segment::name(man.id), " gave 300 taels"};
    EXPECT_EQ(proofreading::shapeOf(4, one), "@ gave  taels");
    EXPECT_EQ(proofreading::withoutAgain("Li Wei again went against the wind once more, and won"),
              "Li Wei went against the wind, and won");
    EXPECT_EQ(proofreading::withoutAgain("李威又去了"), "李威去了");
    EXPECT_EQ(proofreading::lowered("At First 光"), "at first 光");
    EXPECT_EQ(proofreading::trimmed("  wife "), "wife");
    EXPECT_TRUE(proofreading::endsWith("the Minister's wife ", "wife"));
    // An empty ending matches nothing here, unlike the standard string's ends_with.
    EXPECT_FALSE(proofreading::endsWith("wife", ""));
}

TEST_F(ALine, TheTableNamesEachCheckOnceAndEveryClassIsCountedAmongAllLinesAndTheFeed) {
    std::set<std::string_view> names;
    for (const proofreading::Check& check : proofreading::checks())
        EXPECT_TRUE(names.insert(check.name).second) << check.name;
    proofreading::Tally tally;
    const Ints record{4, 0, -1, 99};
    const Segments segments{"a line"};
    tally.count(proofreading::Line(record, segments, "a line", /*fed=*/true, {}), "a fault");
    tally.count("a fault", 98, /*fed=*/false);
    tally.atLeast("measure: most", 3);
    tally.atLeast("measure: most", 2);
    // The first fault came from a fed line and the second, of type 98, did not, so the feed has 1
    // and all lines have 2. Of the two values given for the measure the greater stays.
    EXPECT_EQ(tally.findings.counts,
              (proofreading::Counts{{"all: a fault", 2}, {"feed: a fault", 1}, {"measure: most", 3}}));
    EXPECT_EQ(tally.findings.byType.at("all: a fault: type 98"), 1);
}

TEST_F(ALine, TheProofreaderTellsWhichClassesTheLineItReadLastShowed) {
    useLanguage(1);
    const int man = add().id;
    const Ints record{4, 0, -1, 99, 0, man};
    const Segments thrice{"", Segment::name(man), " met ", Segment::name(man), " and ", Segment::name(man)};
    const Segments once{"", Segment::name(man), " smiled"};
    proofreading::Proofreader proofreader;
    proofreader.read({record, thrice, proofreading::plainText(thrice), /*fed=*/true, {}});
    EXPECT_THAT(proofreader.classesOfLastLine(), testing::Contains("name said three times in one line"));
    // Another pastime, so that the second line is no telling of the first one's anew.
    const Ints another{4, 0, -1, 99, 0, man, 1};
    // Each read replaces the classes of the line before, so a line with no fault leaves none.
    proofreader.read({another, once, proofreading::plainText(once), /*fed=*/true, {}});
    EXPECT_TRUE(proofreader.classesOfLastLine().empty());
}

} // namespace
