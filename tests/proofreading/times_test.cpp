// The parts of day and the seasons as the words of a line set them.
#include "proofreading/made_up_lines.h"
#include "state/calendar.h"
#include "support/world_fixture.h"

namespace {

using PartsOfDay = WorldFixture;

/// The first slot of day `day` (from 0) of the game, and its afternoon and evening.
int morningOf(int day) { return 1 + day * slotsPerDay; }

// Day 3 opens at `morningOf(3)`, with the afternoon one slot later and the evening two. The same
// words are tried in a slot they fit and in one they contradict, which shows that the slot decides
// and not the words alone.
TEST_F(PartsOfDay, WordsOfOnePartOfDayCountInAnother) {
    const int man = add().id;
    const struct {
        int language, slot;
        std::string words;
        int count;
    } cases[] = {
        {1, morningOf(3) + 2, "rose at first light to practise", 1},
        {1, morningOf(3), "rose at first light to practise", 0},
        {1, morningOf(3), "sat up late at night over the accounts", 1},
        // A night's words may close at the next morning.
        {1, morningOf(3), "talked until dawn", 0},
        {1, morningOf(3) + 1, "talked until dawn", 1},
        // Words that only hold a time word.
        {1, morningOf(3), "worked day and night", 0},
        {1, morningOf(3) + 2, "kept a shuttlecock up in the yard", 1},
        {1, morningOf(3) + 1, "kept a shuttlecock up in the yard", 0},
        {0, morningOf(3) + 2, "在院中蹴鞠", 1},
        {0, morningOf(3) + 1, "在院中蹴鞠", 0},
        {0, morningOf(3), "夜里去看了花灯", 1},
        {0, morningOf(3), "日夜苦读", 0},
    };
    // The language is set again for each case because the table mixes both, and a sentence is
    // checked by the time words of its own language.
    for (const auto& each : cases) {
        useLanguage(each.language);
        const Reading line{{each.slot, 0, -1, 99, 0, man}, {dated(each.slot), Segment::name(man), " " + each.words}};
        EXPECT_EQ(counted({line}, "all: time of day contradicted by the words"), each.count) << each.words;
    }
}

TEST_F(PartsOfDay, AThingOfASeasonCountsOutsideItsMonths) {
    const int man = add().id;
    // The first element is used as the slot at which the month begins. The two cases have the same
    // words, so the month alone makes the difference between 1 and 0.
    const int may = dns::gettimestartandend(1, 5)[0], february = dns::gettimestartandend(1, 2)[0];
    const struct {
        int slot;
        std::string words;
        int count;
    } cases[] = {
        {may, "walked in the spring fields", 1},
        {february, "walked in the spring fields", 0},
    };
    for (const auto& each : cases) {
        const Reading line{{each.slot, 0, -1, 99, 0, man}, {dated(each.slot), Segment::name(man), " " + each.words}};
        EXPECT_EQ(counted({line}, "all: season contradicted by the words"), each.count) << each.words;
    }
}

// It takes two lines to make this count: a morning line whose words run on to dusk, and a line of
// the same person in that day's afternoon.
TEST_F(PartsOfDay, AWholeDayInTheMorningCountsWhenTheAfternoonHasMoreToTell) {
    const int man = add().id, other = add().id;
    const int morning = morningOf(5);
    const Reading kickball{{morning, 0, -1, 99, 0, man},
                           {dated(morning), Segment::name(man), " played kickball until dusk"},
                           /*fed=*/true};
    // Left out of the feed, unlike `kickball`. The feed's key still gives 1 below, so it is enough
    // for the whole-day line to be fed.
    const auto afternoonOf = [](int who, int slot) {
        return Reading{{slot, 0, -1, 98, 0, who}, {dated(slot), Segment::name(who), " wrote a letter"}};
    };
    const std::string key = "all: a whole day told in the morning, with more to tell of that afternoon";
    EXPECT_EQ(counted({kickball, afternoonOf(man, morning + 1)}, key), 1);
    EXPECT_EQ(counted({kickball, afternoonOf(man, morning + 1)},
                      "feed: a whole day told in the morning, with more to "
                      "tell of that afternoon"),
              1);
    // Someone else's afternoon, or the same person's next day.
    EXPECT_EQ(counted({kickball, afternoonOf(other, morning + 1)}, key), 0);
    // Three slots after the morning is the next morning, so the day told until dusk is already
    // over and nothing clashes.
    EXPECT_EQ(counted({kickball, afternoonOf(man, morning + 3)}, key), 0);
}

} // namespace
