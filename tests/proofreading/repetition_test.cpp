// Sentences that come back where a reader has just read them.
#include "proofreading/made_up_lines.h"
#include "state/calendar.h"
#include "state/events/lesson_notices.h"
#include "state/stores.h"
#include "support/world_fixture.h"

namespace {

// Builds small made-up sets of told lines, has them proofread and checks how many repeats come
// back under a text key. A Reading joins a record of numbers, the text in segments, a flag for the
// feed and the ids of those whose pages show it. The `line` helper makes the plain ones, and
// lambdas inside the tests make those that need two persons or another kind of event. Limits are
// mostly tried from both sides, such as the tenth day against the eleventh. The start of a key,
// "all", "pages" or "feed", names the lines looked at.
constexpr int pastime = 99;

// GoogleTest constructs this class anew for each test, so persons added in one test are not shared
// through these members with the next.
class Repetition : public WorldFixture {
protected:
    /// A line of `name` on day `day` (from 0), at `part` of it.
    static Reading line(int day, int name, const std::string& words, bool fed = false, Ints audience = {},
                        int part = DayPart::morning) {
        // Slots count from 1, so day 0 opens at slot 1 and day 4 at 1 + 4 * slotsPerDay. The
        // remainder keeps the part's offset below slotsPerDay, so a late part can't spill into the
        // next day and upset the day distances the tests rely on.
        const int slot = 1 + day * slotsPerDay + (part + 2) % slotsPerDay;
        // The slot and the person each go in twice, in the record and in the segments, and the two
        // must agree. The last number, 3, is what the pastime test overwrites through `record[6]`.
        return {{slot, 0, -1, pastime, 0, name, 3},
                {dated(slot), Segment::name(name), " " + words},
                fed,
                std::move(audience)};
    }

    // Initialised after the base class is built, so `add()` already has a world to add to. The two
    // ids stand for different persons wherever a test needs "someone else".
    const int man = add().id, woman = add({.sex = Sex::female}).id;
};

// The man's page holds days 0, 5, 25, 60 and 61, the woman's day 5. The line of day 8 has no
// audience, so it is in the feed but on no page.
TEST_F(Repetition, TheSameSentenceOnAPageOrInTheFeedIsCountedWithinTenAndThirtyDays) {
    // One page has the sentence on days 0, 5, 25 and 60; another only on day 5. The feed shows it on days 0 and 8.
    const std::vector<Reading> lines = {
        line(0, man, "painted the lake", true, {man}),   line(5, man, "painted the lake", false, {man, woman}),
        line(8, man, "painted the lake", true),          line(25, man, "painted the lake", false, {man}),
        line(60, man, "painted the lake", false, {man}), line(61, man, "painted the hills", false, {man}),
    };
    const proofreading::Counts counts = proofread(lines);
    // Counted once per page and not once per line: five on the man's page and one on the woman's
    // make 6, though only five of the six lines have an audience.
    EXPECT_EQ(counts.at("measure: lines on pages"), 6);
    EXPECT_EQ(counts.at("pages: the same sentence within 10 days"), 1);
    // The wider span includes the narrower: 0 to 5 and 5 to 25 make 2. From 25 to 60 is 35 days,
    // and day 61 has other words. Day 25 is also within 30 of day 0, but a line adds one at most.
    EXPECT_EQ(counts.at("pages: the same sentence within 30 days"), 2);
    EXPECT_EQ(counts.at("feed: the same sentence within 10 days"), 1);
    EXPECT_EQ(counts.at("feed: the same sentence within 30 days"), 1);
}

// The word for "again" is set aside wherever it stands, before the sentence or after it as "once
// more", and in either language. The person and the ten days still have to match.
TEST_F(Repetition, AgainBeforeTheSameSentenceDoesNotMakeItAnother) {
    const std::string key = "all: the same sentence about the same persons within ten days, again or not";
    EXPECT_EQ(
        counted({line(0, man, "painted the lake", false, {man}), line(4, man, "again painted the lake", false, {man})},
                key),
        1);
    EXPECT_EQ(counted({line(0, man, "painted the lake", true), line(4, man, "painted the lake once more", true)},
                      "feed: the same sentence about the same persons within ten days, again or not"),
              1);
    // Another person, or after ten days: the tenth day after is within them, the eleventh is not.
    EXPECT_EQ(counted({line(0, man, "painted the lake", false, {man}),
                       line(4, woman, "again painted the lake", false, {man})},
                      key),
              0);
    // Day 0 is the earlier line, so `days` is the distance itself.
    for (const auto& [days, count] : {std::pair{10, 1}, std::pair{11, 0}, std::pair{14, 0}}) {
        EXPECT_EQ(counted({line(0, man, "painted the lake", false, {man}),
                           line(days, man, "again painted the lake", false, {man})},
                          key),
                  count)
            << days;
    }
    // The sentences change language but the key does not. 又 is the "again" to be set aside here.
    useLanguage(0);
    EXPECT_EQ(counted({line(0, man, "在湖边作画", false, {man}), line(4, man, "又在湖边作画", false, {man})}, key), 1);
}

// Unlike the tests of the same sentence, a change of person or number does not part two lines
// here, because both are masked before the comparison. The page or the feed must still be the
// same.
TEST_F(Repetition, TheSameFrameWithOtherNamesAndNumbersWithinTenDaysIsCountedOnAPageAndInTheFeed) {
    const std::string frame = "the same frame within ten days, names, titles and numbers masked";
    const struct {
        std::vector<Reading> lines;
        int pages, feed;
    } cases[] = {
        // Another person and another amount on the same page, and again in the feed four days on.
        {{line(0, man, "gave 30 taels to the temple", true, {man}),
          line(4, woman, "gave 50 taels to the temple", true, {man})},
         1,
         1},
        // "Again" does not make the form another; the tenth day is within the days, the eleventh is not.
        {{line(0, man, "shared a pavilion by the lake", false, {man}),
          line(10, woman, "again shared a pavilion by the lake", false, {man}),
          line(21, man, "shared a pavilion by the lake", false, {man})},
         1,
         0},
        // Other pages, other words: no frame comes back.
        {{line(0, man, "shared a pavilion by the lake", true, {man}),
          line(2, woman, "shared a pavilion by the lake", false, {woman}),
          line(3, woman, "walked by the lake", true, {man})},
         0,
         0},
    };
    // In the second case day 10 follows day 0 within the limit, while day 21 is eleven days after
    // day 10, so three lines give 1. None of them is fed, hence 0 for the feed.
    for (const auto& each : cases) {
        const proofreading::Counts counts = proofread(each.lines);
        // A missing key is read as 0, as the cases that expect nothing may have no entry for `at`
        // to find.
        const auto count = [&](const std::string& key) { return counts.contains(key) ? counts.at(key) : 0; };
        EXPECT_EQ(count("pages: " + frame), each.pages) << each.lines.back().segments.back().text;
        EXPECT_EQ(count("feed: " + frame), each.feed) << each.lines.back().segments.back().text;
    }
}

// Here the words must differ while the person and the pastime stay the same. A wording that itself
// looks back to the last time, such as "was soon back", makes the second line a sequel and takes
// it out of the count.
TEST_F(Repetition, TheSamePastimeToldAnewWithinTenDaysIsCountedUnlessItGoesOnFromTheLastTime) {
    const std::string key = "all: the same pastime of the same persons within ten days, told anew";
    const Reading first = line(0, man, "spent some idle hours at the zither", false, {man});
    const auto at = [&](int day, int name, int skill, const std::string& words) {
        Reading later = line(day, name, words, false, {name});
        // This number tells one pastime from another. `line` gives 3, so 3 matches `first` and 4
        // makes it a different pastime even with the same person and days.
        later.record[6] = skill;
        return later;
    };
    const struct {
        Reading later;
        int count;
    } cases[] = {
        {at(3, man, 3, "had an hour to spare and spent it tuning the zither"), 1},
        // "Again" alone does not make it a sequel.
        {at(3, man, 3, "again had an hour to spare and spent it tuning the zither"), 1},
        {at(3, man, 3, "was soon back tuning the zither"), 0},
        // The same sentence is counted as such, not here; another person, another pastime, or after ten days.
        {at(3, man, 3, "spent some idle hours at the zither"), 0},
        {at(3, woman, 3, "had an hour to spare and spent it tuning the zither"), 0},
        {at(3, man, 4, "had an hour to spare and spent it tasting wine"), 0},
        {at(14, man, 3, "had an hour to spare and spent it tuning the zither"), 0},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(counted({first, each.later}, key), each.count) << each.later.segments.back().text;
    }
    useLanguage(0);
    // A bare 又 is like a bare "again" and leaves the line counted. 没过几日, "before many days", in
    // the next check ties it to the earlier time, so that one gives 0.
    EXPECT_EQ(
        counted({line(0, man, "焚香抚琴", false, {man}), line(4, man, "又调好了弦，试了一支旧曲", false, {man})}, key),
        1);
    EXPECT_EQ(counted({line(0, man, "焚香抚琴", false, {man}), line(4, man, "没过几日又调好了弦", false, {man})}, key),
              0);
}

// The match works in both directions, whether the longer sentence comes first or second, and
// "again" is set aside before the starts are compared. The shared start must be long enough:
// `verses` is, "went to the lake" is not.
TEST_F(Repetition, ASentenceThatIsTheStartOfAnotherAboutTheSamePersonsIsTheSameSentence) {
    // Kept without its prefix, since each case is checked under both "all: " and "feed: ".
    const std::string key = "the same sentence about the same persons within ten days, again or not";
    const std::string verses = "listened to the verses and tapped the table at the finest turns";
    struct Case {
        std::string earlier, later;
        int language, days, counted;
    };
    const std::vector<Case> cases = {
        {verses, "again " + verses + ", then begged a copy", 1, 3, 1},
        {verses + "; the two kept it up until the party broke up", verses, 1, 3, 1},
        {verses, verses + ", then begged a copy", 1, 12, 0},
        // A name and a verb in common are not a sentence.
        {"went to the lake", "went to the lake, and fished there until dusk", 1, 3, 0},
        {"在席间听人往来唱和，听到妙处，不禁击节", "又在席间听人往来唱和，听到妙处，不禁击节，直到散席", 0, 3, 1},
        {"在湖边作画", "在湖边作画，画了一整天", 0, 3, 0},
    };
    for (const Case& c : cases) {
        useLanguage(c.language);
        SCOPED_TRACE(c.later);
        // Both lines are fed, so the two keys look at the same pair and must give the same count.
        const std::vector<Reading> lines = {line(0, man, c.earlier, true), line(c.days, man, c.later, true)};
        EXPECT_EQ(counted(lines, "all: " + key), c.counted);
        EXPECT_EQ(counted(lines, "feed: " + key), c.counted);
    }
    // Another person does not read the other's sentence again.
    EXPECT_EQ(
        counted({line(0, man, verses, true), line(3, woman, verses + ", then begged a copy", true)}, "feed: " + key),
        0);
}

// Thirteen lines at 20-day steps run from day 0 to day 240, each naming a newly added person. The
// result is 1 because the sentence is counted, not its thirteen tellings.
TEST_F(Repetition, ASentenceMetMoreThanADozenTimesInAYearOfTheFeedIsCountedWhoeverItNames) {
    std::vector<Reading> lines;
    for (int day = 0; day < 13; ++day)
        lines.push_back(line(day * 20, add().id, "capped verses for forty rhymes", true));
    EXPECT_EQ(counted(lines, "feed: a sentence met more than twelve times in a year, whoever it names"), 1);
    // Twelve tellings are left, which is the limit itself and not more than it.
    lines.pop_back();
    EXPECT_EQ(counted(lines, "feed: a sentence met more than twelve times in a year, whoever it names"), 0);
}

/// The same two in one kind of event a dozen times a year, however each is told; not a lesson, nor in another year.
TEST_F(Repetition, OneKindOfEventOfTheSamePersonsMetMoreThanADozenTimesInAYearIsCountedHoweverItIsTold) {
    const std::string key = "feed: one kind of event of the same persons met more than twelve times in a year";
    // The day is written into the words twice, so no two tellings read alike and only the kind of
    // event and the two persons can tie them together.
    const auto verses = [&](int day, int type = pastime) {
        return Reading{
            {1 + day * slotsPerDay, 0, -1, type, 0, man, 0, woman},
            {dated(1 + day * slotsPerDay), Segment::name(man), keyOf(" capped verses for ", day, " rhymes with "),
             Segment::name(woman), keyOf(", ending ", day)},
            true};
    };
    // Thirteen from day 200 cover the same 240 days as thirteen from day 0, yet give 0. The count
    // is kept by calendar year, not over a sliding span of a year's length.
    const struct {
        int times, firstDay, type, count;
    } cases[] = {
        {13, 0, pastime, 1},
        {12, 0, pastime, 0},
        {13, 0, Event::lessonHeld, 0},
        {13, 200, pastime, 0}, // over the turn of the year, 20 days apart
    };
    for (const auto& each : cases) {
        std::vector<Reading> lines;
        for (int time = 0; time < each.times; ++time) lines.push_back(verses(each.firstDay + time * 20, each.type));
        EXPECT_EQ(counted(lines, key), each.count) << each.times << " from " << each.firstDay;
    }
}

// The record and the words must both carry the roles. `stroll(man, woman)` beside `stroll(woman,
// man)` is one swap and counts 1, while the same order twice is no swap and counts 0.
TEST_F(Repetition, OneActWithTheRolesSwappedInOneSlotIsCounted) {
    const auto stroll = [](int first, int second, bool fed) {
        return Reading{
            {10, 0, -1, pastime, 0, first, 0, second},
            {dated(10), Segment::name(first), " strolled, never far from the side of ", Segment::name(second)},
            fed};
    };
    const std::string key = "one act told twice in one slot with the roles swapped";
    EXPECT_EQ(counted({stroll(man, woman, true), stroll(woman, man, true)}, "all: " + key), 1);
    EXPECT_EQ(counted({stroll(man, woman, true), stroll(woman, man, true)}, "feed: " + key), 1);
    // One half of the pair is outside the feed, so a reader of the feed meets the act once.
    EXPECT_EQ(counted({stroll(man, woman, false), stroll(woman, man, true)}, "feed: " + key), 0);
    EXPECT_EQ(counted({stroll(man, woman, true), stroll(man, woman, true)}, "all: " + key), 0);
    // The second told as the one scene it is.
    const Reading together{{10, 0, -1, pastime, 0, woman, 0, man},
                           {dated(10), Segment::name(woman), " and ", Segment::name(man), " strolled together"}};
    // The record does have the two the other way round, but the words make them joint subjects, so
    // nobody's role is swapped.
    EXPECT_EQ(counted({stroll(man, woman, false), together}, "all: " + key), 0);
}

TEST_F(Repetition, TwoLinesOfOneSceneThatDenyEachOtherInOneSlotAreCounted) {
    // The second person stands at index 10 of this record, not at index 7 as in `stroll`.
    const auto fellOut = [](int first, int second, const std::string& words, int slot = 10) {
        return Reading{{slot, 0, -1, 170, 0, first, 0, 0, 0, 0, second},
                       {dated(slot), Segment::name(first), " quarrelled with ", Segment::name(second), words},
                       true};
    };
    const std::string key = "all: one scene of two in one slot told against the other's line";
    const Reading blows = fellOut(man, woman, " until it came to blows"),
                  ignored = fellOut(man, woman, ", but the other did not so much as look up");
    const struct {
        Reading second;
        int count;
    } cases[] = {
        {fellOut(woman, man, ", but the other did not so much as look up"), 1}, // after blows, no one ignores
        {fellOut(woman, man, " and it came to blows"), 0},
        {fellOut(woman, man, ", and at last lost patience"), 0},
        {fellOut(woman, man, ", but the other did not so much as look up", 11), 0}, // another slot
    };
    // The man's line with blows comes first in each pair, and the woman's line about the same
    // quarrel either fits it or denies it.
    for (const auto& each : cases) EXPECT_EQ(counted({blows, each.second}, key), each.count);
    // One who ignored the other then quarrels only in answer.
    EXPECT_EQ(counted({ignored, fellOut(woman, man, " until it came to blows")}, key), 1);
    EXPECT_EQ(counted({ignored, fellOut(woman, man, ", and at last lost patience")}, key), 0);
}

// With no person to compare, the kind of event and the words have to do. The same slot and the ten
// days have separate keys, and 10 + 11 * slotsPerDay is eleven days on, just outside.
TEST_F(Repetition, ALineThatNamesNoOneToldAgainIsCounted) {
    const auto cry = [](int slot) {
        return Reading{{slot, 0, -1, 3150}, {dated(slot) + "A newborn's first cry was heard"}};
    };
    EXPECT_EQ(counted({cry(10), cry(10)}, "all: a line that names no one, again in the same slot"), 1);
    EXPECT_EQ(counted({cry(10), cry(16)}, "all: a line that names no one, again within ten days"), 1);
    EXPECT_EQ(counted({cry(10), cry(10 + 11 * slotsPerDay)}, "all: a line that names no one, again within ten days"),
              0);
}

TEST_F(Repetition, AStockTailIsCountedWhereItClosesMoreThanOneLineInAHundred) {
    // Two lines in a hundred end in the tail; then two in three hundred.
    std::vector<Reading> lines;
    // The first two lines share the tail after the comma. The other lines have no comma and so no
    // closing clause that could count as well.
    for (int at = 0; at < 100; ++at) {
        const std::string words = at < 2 ? "read a book, and looked very pleased with it" : keyOf("wrote letter ", at);
        lines.push_back(line(at, man, words));
    }
    // The result is the number of lines closed by the tail: 2 of 100 is over one in a hundred.
    EXPECT_EQ(counted(lines, "all: a stock tail that closes more than one line in a hundred"), 2);
    // Adding 200 plain lines leaves the two tails as they were but lowers their share to 2 of 300,
    // under one in a hundred, so the count falls to 0.
    for (int at = 100; at < 300; ++at) lines.push_back(line(at, man, keyOf("wrote letter ", at)));
    EXPECT_EQ(counted(lines, "all: a stock tail that closes more than one line in a hundred"), 0);
}

/// A closing clause reads as a form where it closes more than one line in 200 of all, or 3 in 200 of the feed's; a
/// clause after a semicolon closes a line as one after a comma does.
TEST_F(Repetition, AClosingClauseIsCountedOverItsShareOfAllLinesOrOfTheFeed) {
    const struct {
        int shared;
        bool fed;
        const char* closing;
        const char* key;
        int count;
    } cases[] = {
        {5, false, ", and came away the wiser", "all: a closing clause shared by more than 0.5% of all lines", 0},
        {6, false, ", and came away the wiser", "all: a closing clause shared by more than 0.5% of all lines", 6},
        {6, false, "; it was over all too soon", "all: a closing clause shared by more than 0.5% of all lines", 6},
        // Of the feed's 400 lines.
        {6, true, ", and came away the wiser", "feed: a closing clause shared by more than 1.5% of the feed", 0},
        {7, true, ", and came away the wiser", "feed: a closing clause shared by more than 1.5% of the feed", 7},
    };
    for (const auto& each : cases) {
        std::vector<Reading> lines;
        for (int at = 0; at < 1000; ++at) {
            // The number in "read book" keeps the sentences apart, so the closing clause is all
            // they share.
            const std::string words =
                at < each.shared ? keyOf("read book ", at, each.closing) : keyOf("wrote letter ", at);
            // The shared lines are the first ones, so in the fed cases they fall among the 400
            // that the feed holds.
            lines.push_back(line(at, man, words, /*fed=*/at < 400 && each.fed));
        }
        EXPECT_EQ(counted(lines, each.key), each.count) << each.shared << each.closing;
    }
}

} // namespace
