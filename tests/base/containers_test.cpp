/*
 * Checks the base containers, the checked access to them, the swallowing and logging of failures,
 * and the random draws. The container tests pin down slot order as well as content, since a walk
 * follows the slots and a freed slot is used again. Several tests compare two tables put through
 * the same steps, so that any difference in hidden state shows up in a later walk. Random draws
 * and the log sink are shared state, so tests seed or script the draws they use and put the former
 * sink back.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "base/growing_ints.h"
#include "base/log.h"
#include "base/ordered.h"
#include "base/random.h"

using testing::ElementsAre;

TEST(Ordered, NewEntriesTakeTheSlotFreedLast) {
    OrderedSet<std::string> set = {"A", "B", "C"};
    set.remove("A");
    set.remove("C");
    // C's slot was freed last, so D takes the third place and E then takes A's, the first.
    set.add("D");
    set.add("E");
    EXPECT_THAT(set.items(), ElementsAre("E", "B", "D"));
}

TEST(Ordered, AgreesWithAPlainMapThroughGrowthAndRemoval) {
    seedRandom(7);
    IntMap map;
    std::map<int, int> expected;
    for (int step = 0; step < 20'000; ++step) {
        // The range widens with the steps, from -2 to 1 at the start to -1001 to 1000 at the end,
        // so the table has to grow while removals still often hit a key.
        const int key = drawInt(-step / 20 - 2, step / 20 + 2);
        if (chance(0.4F)) {
            ASSERT_EQ(map.remove(key), expected.erase(key) == 1);
        } else {
            map.set(key, step);
            expected[key] = step;
        }
        ASSERT_EQ(map.size(), std::ssize(expected));
    }
    EXPECT_EQ((std::map<int, int>(map.begin(), map.end())), expected);
}

// A load fills the tables of a person at once; they must then behave as if each entry had been added in turn.
TEST(Ordered, FillingAtOnceIsAddingOneByOne) {
    const auto pairsOf = [](const IntMap& map) { return std::vector<std::pair<int, int>>(map.begin(), map.end()); };
    for (const int count : {1, 8, 9, 33, 300}) {
        SCOPED_TRACE(count);
        Ints keys, values;
        for (int i = 0; i < count; ++i) {
            // The keys come unsorted but distinct, since 37 and 1000 share no factor: -500, -463,
            // -426 and so on. A repeated key would make both add and assign fail.
            keys.push_back(i * 37 % 1000 - 500);
            values.push_back(i);
        }
        // The old entry must vanish when the table is filled. Key 7 would first arise at i = 311,
        // beyond the largest count, so a leftover could not pass for a new entry.
        IntMap added, filled = {{7, 7}};
        for (int i = 0; i < count; ++i) added.add(keys[i], values[i]);
        const std::uint64_t before = filled.revision();
        filled.assign(keys, values);
        EXPECT_NE(filled.revision(), before);
        Ints members = keys;
        // Unlike a map, a set accepts a repeated member when filled, and keeps it once.
        members.push_back(keys[0]);
        IntSet addedSet, filledSet;
        for (const int member : members) addedSet.add(member);
        filledSet.assign(members);
        // The same walks, and the same slots taken after removals.
        for (const int key : {keys[0], keys[count / 2], keys[count - 1]}) {
            // With a count of 1 all three keys are the same, so the second and third removals also
            // try a key that is already gone.
            added.remove(key);
            filled.remove(key);
            addedSet.remove(key);
            filledSet.remove(key);
        }
        for (const int key : {2000, 2001}) {
            added.add(key, key);
            filled.add(key, key);
            addedSet.add(key);
            filledSet.add(key);
        }
        EXPECT_EQ(pairsOf(filled), pairsOf(added));
        EXPECT_EQ(filledSet.items(), addedSet.items());
        for (const int key : keys) EXPECT_EQ(filled.find(key) != nullptr, added.contains(key)) << key;
    }
    IntMap map;
    // A repeated key is refused, and so are lists of different lengths.
    EXPECT_THROW(map.assign(Ints{1, 2, 1}, Ints{0, 0, 0}), Failure);
    EXPECT_THROW(map.assign(Ints{1, 2}, Ints{0}), Failure);
}

TEST(Ordered, ACopyHoldsTheSameSlotsFreedOnesTooAndTheSameRevision) {
    IntMap map;
    for (int key = 1; key <= 20; ++key) map.set(key, key * 10);
    // Key 100 will take the slot of 9, 101 that of 5, and 102 a new one, so both the freed slots
    // and their order must have been copied.
    map.remove(5);
    map.remove(9);
    IntMap copy = map;
    EXPECT_EQ(copy.revision(), map.revision());
    // The slots freed last are taken first, in the copy as in the table it was made from.
    for (IntMap* table : {&map, &copy}) {
        table->set(100, 1);
        table->set(101, 2);
        table->set(102, 3);
    }
    EXPECT_TRUE(std::ranges::equal(map, copy));
    EXPECT_EQ(copy.slotOf(100), map.slotOf(100));
}

TEST(Ordered, AWalkSurvivesGrowthAndRemoval) {
    IntSet set = {0, 1};
    Ints walked;
    for (const int member : set) {
        walked.push_back(member);
        if (member == 1) {
            // Adding 98 members inside the walk forces growth while the loop still holds its
            // iterator.
            for (int more = 2; more < 100; ++more) set.add(more);
        }
        set.remove(50);
    }
    // Of the members 0 to 99 only 50 is missed: it is removed in the step that added it, before
    // the walk gets there.
    EXPECT_EQ(walked.count(), 99);
}

TEST(GrowingInts, GrowsWithoutMovingAndCopiesAsAValue) {
    GrowingInts list;
    list.push_back(7);
    // This span is taken while the list holds one number and is read again after some 42 million
    // more, so it would dangle if growth moved the storage.
    const IntSpan first = list;
    // More than a chronicle's first room ever held; what was read before stays where it was.
    const std::vector<int> block(1 << 20, 3);
    for (int round = 0; round < 40; ++round) list.append(block);
    EXPECT_EQ(list.data(), first.data());
    EXPECT_EQ(list.size(), 1 + 40u * block.size());
    EXPECT_EQ(first[0], 7);
    EXPECT_EQ(list[list.count() - 1], 3);
    EXPECT_THROW(list[list.count()], Failure);
    EXPECT_THROW(list[-1], Failure);

    GrowingInts copy = list;
    copy[0] = 8;
    EXPECT_EQ(list[0], 7);
    const GrowingInts moved = std::move(copy);
    EXPECT_EQ(moved[0], 8);
    // A list that was moved from must be empty and usable again, which is more than C++ promises
    // for moved objects in general.
    EXPECT_TRUE(copy.empty());
    copy.push_back(1);
    // Clearing the list before reading the span would lose the 1.
    copy = IntSpan(copy); // replaced by a span of itself
    EXPECT_TRUE(copy == Ints{1});
    list.clear();
    EXPECT_TRUE(list.empty());
}

TEST(CheckedAccess, MissingThingsFailAndNothingIsInserted) {
    IntMap map = {{1, 2}};
    const Ints list = {5};
    EXPECT_THROW(map.at(3), Failure);
    EXPECT_THROW(map.add(1, 9), Failure);
    // Reading a missing key gives 0 without creating an entry, unlike operator[] of std::map; the
    // check of the keys proves it.
    EXPECT_EQ(map.get(3), 0);
    EXPECT_THAT(map.keys(), ElementsAre(1));
    EXPECT_THROW(list[1], Failure);
    EXPECT_THROW(list[-1], Failure);
    EXPECT_THROW(pick(Ints()), Failure);
    for (const char* text : {"", "1x", " 1", "99999999999"}) EXPECT_THROW(parseInt(text), Failure) << text;
}

TEST(Swallow, CountsEveryFailureBySiteButLogsOnlyTheFirstFew) {
    clearSwallowedFailures();
    int logged = 0;
    const LogSink former = setLogSink([&logged](std::string_view) { ++logged; });
    // The name and the number together form the site, so all ten failures are counted under
    // "effect 7".
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(swallow("effect", 7, [] { fail("no"); }));
    EXPECT_TRUE(swallow("sound", [] {}));
    setLogSink(former);
    EXPECT_EQ(swallowedFailures(), (std::map<std::string, int>{{"effect 7", 10}}));
    EXPECT_LT(logged, 10);
}

TEST(Log, ThePlayersTerminalShowsWarningsButNotTheTrace) {
    // With this variable set the trace may reach the terminal, and the exact comparison below
    // would not hold.
    if (std::getenv("ANNALS_TRACE") != nullptr) GTEST_SKIP() << "the trace was asked for";
    testing::internal::CaptureStderr();
    traceLine("loadsceen");
    logLine("deciphering failed");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "deciphering failed\n");
    std::vector<std::string> heard;
    const LogSink former = setLogSink([&heard](std::string_view line) { heard.emplace_back(line); });
    traceLine("playbgm");
    setLogSink(former);
    EXPECT_THAT(heard, ElementsAre("playbgm"));
}

TEST(Random, ScriptedDrawsReachBothEndsOfARange) {
    // The five listed draws are used in turn; after them each draw is 0.25, so the last line gives
    // 2 + 0.25 * 4 = 3.
    scriptDraws({0, 0.999F, 0, 0.999F, 0.5F}, 0.25F);
    EXPECT_EQ(drawInt(3, 7), 3);
    EXPECT_EQ(drawInt(3, 7), 6);
    // The second bound stays exclusive when it is the lower one: the results run from -2 to -3 and
    // never reach -4.
    EXPECT_EQ(drawInt(-2, -4), -2);
    EXPECT_EQ(drawInt(-2, -4), -3);
    // A draw equal to the probability does not count as a hit.
    EXPECT_FALSE(chance(0.5F));
    EXPECT_EQ(drawFloat(2, 6), 3);
}

TEST(Random, ASeedRepeatsAndSpreadsEvenly) {
    const auto tally = [](int seed) {
        seedRandom(seed);
        Ints counts(10, 0);
        for (int i = 0; i < 50'000; ++i) ++counts[drawInt(0, 10)];
        return counts;
    };
    EXPECT_EQ(tally(1), tally(1));
    EXPECT_NE(tally(1), tally(2));
    // Each of the ten numbers is expected 5000 times. The usual spread is about 67, so 300 leaves
    // ample room, and the fixed seed makes the outcome the same on every run.
    for (const int count : tally(3)) EXPECT_NEAR(count, 5000, 300);
}
