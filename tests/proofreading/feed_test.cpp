// The feed as the player reads it, and the epilogue.
#include "chronicle/sentence.h"
#include "proofreading/made_up_lines.h"
#include "state/calendar.h"
#include "state/events/epilogue_notices.h"
#include "state/events/lesson_notices.h"
#include "state/texts.h"
#include "state/vocabulary/cast.h"
#include "state/vocabulary/offices.h"
#include "support/world_fixture.h"

namespace {

using TheFeed = WorldFixture;

/// A hundred guests' gifts in one afternoon: lines that differ only in the giver's name, title and sum are one sentence
/// as one skims a day of the feed, another way of telling is another, and lines that open alike are counted together
/// whatever their endings. The day is the date's: its evening is not the next day's.
TEST_F(TheFeed, LinesThatDifferOnlyInNamesTitlesAndSumsAreOneSentenceOfTheDay) {
    for (const int language : {0, 1}) {
        useLanguage(language);
        const person& minister = add({.age = 50, .sex = Sex::male, .job = Office::palaceDoctor});
        const person& aide = add({.age = 30, .sex = Sex::female, .job = Office::courtAide});
        const person& honoured = add({.age = 15, .sex = Sex::female});
        const int afternoon = 2 + 40 * slotsPerDay;
        const auto gift = [&](const person& giver, int amount, const std::string& opening, int slot,
                              const std::string& ending = "") {
            const std::string title = chronicle::titleFor(giver.job(), &giver, giver.age());
            return Reading{{slot, 0, -1, 3032, giver.job(), giver.id, 0, honoured.id, amount, 0},
                           {dated(slot) + title, Segment::name(giver.id), " " + opening + " ",
                            Segment::name(honoured.id), " with " + typography::numeral(amount) + ending},
                           /*fed=*/true};
        };
        const proofreading::Counts counts = proofread({
            gift(minister, 400, "entered a gift in the book for", afternoon),
            gift(aide, 100, "entered a gift in the book for", afternoon),
            gift(aide, 50, "raised a cup to", afternoon),
            gift(minister, 200, "entered a gift in the book for", afternoon, ", then stayed for the feast"),
            // The evening of the same day, and the morning after.
            gift(aide, 300, "entered a gift in the book for", afternoon + 1),
            gift(aide, 300, "entered a gift in the book for", afternoon + 2),
        });
        EXPECT_EQ(counts.at("measure: feed, most lines of one sentence in a day"), 3) << language;
        // A line with another ending still opens as the others do.
        EXPECT_EQ(counts.at("measure: feed, most lines of a day that open alike"), 4) << language;
    }
}

/// Her name opening a line is measured, not counted as a fault; a day of lines that open alike is a fault.
TEST_F(TheFeed, LinesThatOpenWithThePlayersNameAreMeasuredAndDaysOfLinesThatOpenAlikeCounted) {
    useLanguage(1);
    const int friendly = add().id;
    const auto told = [&](int slot, int first, const std::string& words) {
        return Reading{{slot, 0, -1, 99, 0, first},
                       {dated(slot) + textOf("job5000") + " ", Segment::name(first), " " + words},
                       true};
    };
    const std::vector<Reading> day = {
        told(4, Cast::player, "went to the market"), told(5, Cast::player, "went to the lake"),
        told(6, Cast::player, "went to the palace"), told(6, friendly, "went to the market")};
    EXPECT_EQ(counted(day, "measure: feed lines that open with the player's name"), 3);
    EXPECT_EQ(counted(day, "feed: a line that opens with the player's name"), 0);
    EXPECT_EQ(counted(day, "feed: a day with three or more lines that open alike"), 1);
    const std::vector<Reading> twoDays = {told(4, Cast::player, "went to the market"),
                                          told(5, Cast::player, "went to the lake"),
                                          told(7, Cast::player, "went to the palace")};
    EXPECT_EQ(counted(twoDays, "feed: a day with three or more lines that open alike"), 0);
    const Reading aside{
        {4, 0, -1, 99, 0, Cast::player}, {dated(4) + "At the feast, ", Segment::name(Cast::player), " sang"}, true};
    EXPECT_EQ(counted({aside}, "measure: feed lines that open with the player's name"), 0);
}

TEST_F(TheFeed, LessonsAreMeasuredWithTheirShareOfTheFeedAndAreNoFault) {
    const int tutor = add().id;
    const Reading lesson{{4, 0, -1, Event::lessonHeld, 0, tutor, 3}, {dated(4), Segment::name(tutor), " taught"}, true};
    const Reading walk{{5, 0, -1, 99, 0, tutor}, {dated(5), Segment::name(tutor), " walked"}, true};
    const proofreading::Counts counts = proofread({lesson, walk, walk, walk});
    EXPECT_EQ(counts.at("measure: feed lessons"), 1);
    EXPECT_FALSE(counts.contains("feed: a lesson"));
    EXPECT_EQ(counts.at("measure: feed, lessons, per mille"), 250);
}

TEST_F(TheFeed, EachMournerOfTheEpilogueHasATellingOfTheirOwnAndAnInfantAnInfantsOne) {
    useLanguage(1);
    const int friendly = add().id, other = add().id, infant = add({.age = 1}).id;
    const auto mourns = [](int mourner) {
        return Reading{{30, 0, -1, Event::epilogueFriendMourns, 0, mourner},
                       {dated(30), Segment::name(mourner), " laid the letters in a box that was never opened again"},
                       true};
    };
    const proofreading::Counts counts = proofread({mourns(friendly), mourns(other), mourns(infant)});
    EXPECT_EQ(counts.at("measure: epilogue lines"), 3);
    EXPECT_EQ(counts.at("all: an epilogue line told as another's, with another name"), 2);
    EXPECT_EQ(counts.at("feed: an epilogue line told as another's, with another name"), 2);
    EXPECT_EQ(counts.at("all: an infant of two or under mourning in a grown-up's telling"), 1);
    const Reading small{
        {30, 0, -1, Event::epilogueFriendMourns, 0, infant},
        {dated(30), Segment::name(infant), ", too small to understand, kept reaching out toward the door"}};
    EXPECT_EQ(counted({small}, "all: an infant of two or under mourning in a grown-up's telling"), 0);
}

} // namespace
