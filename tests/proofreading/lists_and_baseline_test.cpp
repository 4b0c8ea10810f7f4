// The phrase lists that writers edit, and the committed baseline that a rising count fails.
#include "base/failure.h"
#include "proofreading/baseline.h"
#include "proofreading/phrases.h"
#include "proofreading/rows.h"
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

using proofreading::Bar;

TEST(Baseline, AFileNamesItsRunAndTheCountsOfEachLifeAsSharesOfItsLines) {
    const Counts found{{"all: a fault", 12},    {"feed: a fault", 3},        {"pages: a fault", 2},
                       {"measure: lines", 900}, {"measure: feed lines", 30}, {"measure: lines on pages", 4000}};
    const Bar bar = proofreading::barOf(found);
    // Measures are left out, since nothing is wrong when they rise; a class is held among the lines of its kind.
    EXPECT_EQ(bar, (Bar{{"all: a fault", {12, 900}}, {"feed: a fault", {3, 30}}, {"pages: a fault", {2, 4000}}}));
    const proofreading::Baseline baseline{"--seed 41 --years 3", {bar, {{"all: another fault", {1, 0}}}}};
    const proofreading::Baseline read = proofreading::parseBaseline(proofreading::baselineText(baseline));
    EXPECT_EQ(read.run, baseline.run);
    EXPECT_EQ(read.lives, baseline.lives);
    EXPECT_TRUE(proofreading::isClass("feed: a fault"));
    EXPECT_FALSE(proofreading::isClass("measure: lines"));
    EXPECT_THROW(proofreading::parseBaseline("[life 1]\n3 | all: a fault\n"), Failure);
    EXPECT_THROW(proofreading::parseBaseline("run: --seed 1\n[life 1]\nthree faults\n"), Failure);
    EXPECT_THROW(proofreading::parseBaseline("run: --seed 1\n[life 1]\n3 of many | all: a fault\n"), Failure);

    // The rows' baseline holds plain counts, one a row, variant, language and class.
    const proofreading::Baseline rows{std::string(proofreading::rowsRun),
                                      {{{"1 | 99 [p6=3] | p6=3 | a marked word said twice in one line", {2, 0}}}}};
    const std::string text = proofreading::baselineText(rows);
    EXPECT_NE(text.find("[rows]\n2 | 1 | 99 [p6=3] | p6=3 | a marked word"), std::string::npos);
    EXPECT_EQ(proofreading::parseBaseline(text).lives, rows.lives);
}

TEST(Baseline, ARiseOrAFallIsToldByClassAndAShareOfMoreLinesIsNoRise) {
    const Bar before{{"all: steady", {5, 100}},       {"all: mended", {9, 100}},        {"feed: worse", {2, 10}},
                     {"all: more lines", {10, 1000}}, {"all: fewer lines", {10, 1000}}, {"1 | 3 | | plain", {1, 0}}};
    const Bar now{{"all: steady", {5, 100}},  {"all: mended", {4, 100}},       {"feed: worse", {3, 10}},
                  {"all: new", {1, 100}},     {"all: more lines", {11, 2000}}, {"all: fewer lines", {10, 500}},
                  {"1 | 3 | | plain", {2, 0}}};
    EXPECT_EQ(proofreading::rises(before, now),
              (std::vector<std::string>{
                  "1 | 3 | | plain: 1 -> 2 (+1)",
                  "all: fewer lines: 10 of 1000 (10000 per million) -> 10 of 500 (20000 per million) (0)",
                  "all: new: 0 -> 1 of 100 (10000 per million) (+1)",
                  "feed: worse: 2 of 10 (200000 per million) -> 3 of 10 (300000 per million) (+1)"}));
    EXPECT_EQ(proofreading::falls(before, now),
              (std::vector<std::string>{
                  "all: mended: 9 of 100 (90000 per million) -> 4 of 100 (40000 per million) (-5)",
                  "all: more lines: 10 of 1000 (10000 per million) -> 11 of 2000 (5500 per million) (+1)"}));
    EXPECT_TRUE(proofreading::rises(now, now).empty());
}

TEST(Baseline, ARewriteRefusesEachRiseThatNoAcceptNames) {
    const proofreading::Baseline before{"--seed 1", {{{"all: a", {1, 0}}, {"feed: b", {1, 0}}}, {{"all: a", {1, 0}}}}};
    const proofreading::Baseline now{"--seed 1", {{{"all: a", {2, 0}}, {"feed: b", {2, 0}}}, {{"all: c", {1, 0}}}}};
    const proofreading::Rewrite refused = proofreading::rewrite(before, now, {});
    EXPECT_TRUE(refused.refused());
    EXPECT_EQ(refused.rises, (std::vector<std::string>{"life 1: all: a: 1 -> 2 (+1)", "life 1: feed: b: 1 -> 2 (+1)",
                                                       "life 2: all: c: 0 -> 1 (+1)"}));
    EXPECT_EQ(refused.falls, (std::vector<std::string>{"life 2: all: a: 1 -> 0 (-1)"}));
    // A rise is named by its whole key, or by its class with the number of its rises over all the files: "a=2" takes
    // "all: a" in life 1 and "life 2: all: c" takes nothing, since "c" stands alone for no key.
    const auto accepting = [](std::initializer_list<std::string_view> names) {
        std::vector<proofreading::Acceptance> accept;
        for (const std::string_view name : names) accept.push_back(proofreading::acceptanceOf(name));
        return accept;
    };
    const auto accept = accepting({"a=1", "feed: b", "all: c"});
    std::vector<proofreading::Rewrite> accepted{proofreading::rewrite(before, now, accept)};
    EXPECT_TRUE(proofreading::holdToTheirNumbers(accepted, accept).empty());
    EXPECT_FALSE(accepted[0].refused());
    EXPECT_EQ(accepted[0].accepted.size(), 3U);
    EXPECT_EQ(proofreading::rewrite(before, now, accepting({"feed: b", "c", "a"})).rises,
              (std::vector<std::string>{"life 1: all: a: 1 -> 2 (+1)", "life 2: all: c: 0 -> 1 (+1)"}));
    // A class that rose in more places than it was named for lets none of them through, in any file.
    const auto tooFew = accepting({"a=1"});
    std::vector<proofreading::Rewrite> files{proofreading::rewrite(before, now, tooFew),
                                             proofreading::rewrite(before, now, tooFew)};
    EXPECT_EQ(proofreading::holdToTheirNumbers(files, tooFew),
              (std::vector<std::string>{"a was to rise in 1 places and rose in 2"}));
    EXPECT_TRUE(files[0].accepted.empty() && files[1].accepted.empty());
    EXPECT_EQ(files[1].rises.size(), 3U);
    // A row's whole key holds "p6=3" and is no count; "a class=" counts nothing and is refused.
    EXPECT_EQ(proofreading::acceptanceOf("1 | 99 [p6=3] | p6=3 | a marked word").rises, -1);
    EXPECT_EQ(proofreading::acceptanceOf("a marked word=6").name, "a marked word");
    EXPECT_THROW(proofreading::acceptanceOf("a marked word="), Failure);
    // A row's class is the last part of its key.
    EXPECT_TRUE(proofreading::counts("1 | 99 [p6=3] | p6=3 | a marked word", "a marked word"));
    EXPECT_FALSE(proofreading::counts("1 | 99 [p6=3] | p6=3 | a marked word", "marked word"));
}

/// The rows' gate reads each language in a process of its own and hands its findings over as text: a finding whose
/// line runs over two lines (a telling, then where its texts are written) arrives whole, and a line that cannot be read
/// is told as such without losing the findings around it.
TEST(RowFindings, EachFindingArrivesWholeAndAnUnreadableOneHidesNoOther) {
    proofreading::RowFindings sent;
    sent.counts["0 | 814 [p6=5003] | p6=5003 | a telling whose marks do not fit"] = 2;
    sent.lines["0 | 814 [p6=5003] | p6=5003 | a telling whose marks do not fit"] =
        "the line\n    data/chronicle/events.txt:2455 reads eventt8140_ (data/texts/daily/friendship.txt:325)";
    sent.counts["1 | 52 | turn=0 | a word said twice"] = 1;
    sent.lines["1 | 52 | turn=0 | a word said twice"] = "another line";
    sent.uncomposed.push_back("1 | 7 | p6=2");
    sent.unbounded.push_back("data/chronicle/events.txt:2502 (905): 250001 steps");
    proofreading::RowFindings read;
    proofreading::readFindings(proofreading::writtenFindings(sent) + "not a finding\n", read);
    EXPECT_EQ(read.counts, sent.counts);
    EXPECT_EQ(read.lines, sent.lines);
    EXPECT_EQ(read.uncomposed, sent.uncomposed);
    EXPECT_EQ(read.unbounded, sent.unbounded);
    EXPECT_EQ(read.unread, std::vector<std::string>{"not a finding"});
}

} // namespace
