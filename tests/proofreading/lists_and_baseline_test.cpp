// The phrase lists that writers edit, and the committed baseline that a rising count fails.
#include "base/failure.h"
#include "proofreading/baseline.h"
#include "proofreading/phrases.h"
#include "state/calendar.h"
#include "support/world_fixture.h"

namespace {

using proofreading::Counts;

TEST(PhraseLists, AFileHoldsNamedListsOfPhrasesWithTheirNotes) {
    const auto lists = proofreading::parsePhrases(
        "# a comment\n"
        "[parts of day]\n"
        "at first light | morning   # rising early\n"
        "\n"
        "\" mile \"\n"
        "[empty]\n"
        "[seasons]\n"
        "泛舟 | 11-2\n");
    ASSERT_EQ(lists.size(), 3U);
    const auto& parts = lists.at("parts of day");
    ASSERT_EQ(parts.size(), 2U);
    EXPECT_EQ(parts[0].words, "at first light");
    EXPECT_EQ(parts[0].note, "morning");
    EXPECT_EQ(parts[1].words, " mile ");
    EXPECT_EQ(parts[1].note, "");
    EXPECT_TRUE(lists.at("empty").empty());
    EXPECT_EQ(lists.at("seasons").front().note, "11-2");
    EXPECT_THROW(proofreading::parsePhrases("a phrase before any list\n"), Failure);
}

TEST(PhraseLists, NotesNamePartsOfDayAndMonthsThatMayRunOverTheYearsEnd) {
    EXPECT_EQ(proofreading::partsOfDay("morning, afternoon"), 1 << DayPart::morning | 1 << DayPart::noon);
    EXPECT_EQ(proofreading::partsOfDay("evening"), 1 << DayPart::evening);
    EXPECT_THROW(proofreading::partsOfDay("dusk"), Failure);
    EXPECT_EQ(proofreading::months("11-2"), 1 << 11 | 1 << 12 | 1 << 1 | 1 << 2);
    EXPECT_EQ(proofreading::months("4-6, 9"), 1 << 4 | 1 << 5 | 1 << 6 | 1 << 9);
    EXPECT_THROW(proofreading::months("13"), Failure);
}

using ShippedLists = WorldFixture;

TEST_F(ShippedLists, EveryListTheChecksReadIsShippedAndAMissingOneFails) {
    EXPECT_FALSE(proofreading::phrases("repetition", "stock tails").empty());
    EXPECT_EQ(proofreading::phraseList("wrong", "wrong phrases").front().note, "a present tense in the past");
    EXPECT_THROW(proofreading::phrases("repetition", "no such list"), Failure);
    EXPECT_THROW(proofreading::phrases("no such file", "stock tails"), Failure);
}

TEST(Baseline, AFileNamesItsRunAndTheCountsOfEachLife) {
    const proofreading::Baseline baseline{
        "--seed 41 --years 3",
        {{{"all: a fault", 12}, {"feed: a fault", 3}, {"measure: lines", 900}}, {{"all: another fault", 1}}}};
    const std::string text = proofreading::baselineText(baseline);
    const proofreading::Baseline read = proofreading::parseBaseline(text);
    EXPECT_EQ(read.run, baseline.run);
    // Measures are left out, since nothing is wrong when they rise.
    EXPECT_EQ(read.lives,
              (std::vector<Counts>{{{"all: a fault", 12}, {"feed: a fault", 3}}, {{"all: another fault", 1}}}));
    EXPECT_TRUE(proofreading::isClass("feed: a fault"));
    EXPECT_FALSE(proofreading::isClass("measure: lines"));
    EXPECT_THROW(proofreading::parseBaseline("[life 1]\n3 | all: a fault\n"), Failure);
    EXPECT_THROW(proofreading::parseBaseline("run: --seed 1\n[life 1]\nthree faults\n"), Failure);
}

TEST(Baseline, ARiseOrAFallIsToldByClassWithItsCounts) {
    const Counts before{{"all: steady", 5}, {"all: mended", 9}, {"feed: worse", 2}, {"measure: lines", 100}};
    const Counts now{
        {"all: steady", 5}, {"all: mended", 4}, {"feed: worse", 3}, {"all: new", 1}, {"measure: lines", 200}};
    EXPECT_EQ(proofreading::rises(before, now),
              (std::vector<std::string>{"all: new: 0 -> 1 (+1)", "feed: worse: 2 -> 3 (+1)"}));
    EXPECT_EQ(proofreading::falls(before, now), (std::vector<std::string>{"all: mended: 9 -> 4 (-5)"}));
    EXPECT_TRUE(proofreading::rises(now, now).empty());
}

} // namespace
