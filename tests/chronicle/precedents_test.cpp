#include "chronicle/precedents.h"

#include "chronicle/composer.h"
#include "chronicle/sample_records.h"
#include "state/event_bands.h"
#include "support/world_fixture.h"

using namespace chronicle;

namespace {

constexpr int man = 2000, woman = 2001, pastime = 99;

Ints recordAt(int slot, int type, const Ints& arguments) {
    Ints cells{slot, 0, -1, type};
    cells.insert(cells.end(), arguments.begin(), arguments.end());
    return cells;
}

int record(int slot, int type, const Ints& arguments) {
    return dns::allhistory.Add(recordAt(slot, type, arguments), Readable::known);
}

struct Standing {
    int ordinal, daysSince;
    bool operator==(const Standing&) const = default;
};

Standing standingOf(IntSpan cells, int number = -1, bool ispast = false) {
    const Precedent precedent = precedentOf(cells, ispast, number);
    return {precedent.ordinal, precedent.daysSince};
}

std::ostream& operator<<(std::ostream& out, const Standing& s) { return out << s.ordinal << "th, " << s.daysSince; }

using Precedents = WorldFixture;

TEST_F(Precedents, EachActCountsItsOwnTimesAndTheDaysSinceTheLast) {
    // The same person at the same pastime is one act, at a party or not; another person, or another pastime, is not;
    // what the line never says does not make it another.
    const Ints chess{0, man, 3}, hersChess{0, woman, 3}, hisMusic{0, man, 4};
    const struct {
        int slot, type;
        Ints arguments;
        Standing expected;
    } chronicle[] = {
        {0, pastime, chess, {1, neverBefore}}, // before the game: no date to count from
        {10, pastime, chess, {2, neverBefore}},
        {12, pastime, hersChess, {1, neverBefore}},
        {20, pastime, chess, {3, 3}}, // day 6 after day 3
        {20, pastime, hisMusic, {1, neverBefore}},
        {50, Band::atParty + pastime, chess, {4, 10}},
        {51, pastime, chess, {5, 0}}, // the evening of the same day
        {60, pastime, {0, man, 3, 77}, {6, 3}}, // a cell that no telling of a pastime reads
    };
    for (const auto& each : chronicle) record(each.slot, each.type, each.arguments);
    for (int number = 0; number < std::ssize(chronicle); ++number) {
        const auto& each = chronicle[number];
        EXPECT_EQ(standingOf(dns::allhistory.st(number), number), each.expected) << "record " << number;
        // A copy, as the feed holds it, finds its record by what it says.
        EXPECT_EQ(standingOf(recordAt(each.slot, each.type, each.arguments)), each.expected) << "copy of " << number;
    }
    // A plan that the chronicle lacks follows what came before its slot.
    EXPECT_EQ(standingOf(recordAt(80, pastime, chess)), (Standing{7, 7}));
    EXPECT_EQ(standingOf(recordAt(30, pastime, chess)), (Standing{4, 3}));
    EXPECT_EQ(standingOf(recordAt(30, pastime, {0, woman, 4})), (Standing{1, neverBefore}));
}

TEST_F(Precedents, TwoEqualRecordsOfOneSlotAreTheFirstAndSecondTime) {
    record(40, pastime, {0, man, 3});
    record(40, pastime, {0, man, 3});
    EXPECT_EQ(standingOf(dns::allhistory.st(0), 0), (Standing{1, neverBefore}));
    EXPECT_EQ(standingOf(dns::allhistory.st(1), 1), (Standing{2, 0}));
    // A number that is not this record's is not taken for it.
    EXPECT_EQ(standingOf(recordAt(40, pastime, {0, woman, 3}), 1), (Standing{1, neverBefore}));
}

TEST_F(Precedents, AChronicleReplacedOrHandedOnLeavesNoStaleAnswer) {
    const Ints chess{0, man, 3};
    record(10, pastime, chess);
    record(20, pastime, chess);
    ASSERT_EQ(standingOf(dns::allhistory.st(1), 1), (Standing{2, 3}));
    // Cleared and filled anew with as many records, as a new world would.
    dns::allhistory.Clear();
    record(10, pastime, {0, woman, 3});
    record(40, pastime, chess);
    EXPECT_EQ(standingOf(dns::allhistory.st(1), 1), (Standing{1, neverBefore}));
    // Read from a save.
    const Ints first = recordAt(10, pastime, chess), second = recordAt(70, pastime, chess);
    Ints content = first;
    content.insert(content.end(), second.begin(), second.end());
    dns::allhistory.assign(content, Ints{0, first.count()}, Ints{0, 0});
    EXPECT_EQ(standingOf(dns::allhistory.st(1), 1), (Standing{2, 20}));
    // Handed to the next life, it answers as the past life's; this life starts afresh.
    dns::allhistory_past = std::move(dns::allhistory);
    dns::allhistory.Clear();
    record(5, pastime, chess);
    EXPECT_EQ(standingOf(dns::allhistory_past.st(1), 1, /*ispast=*/true), (Standing{2, 20}));
    EXPECT_EQ(standingOf(dns::allhistory.st(0), 0), (Standing{1, neverBefore}));
}

TEST_F(Precedents, RowsTakeTurnsAndSayWhenAnActReturnsWithinDays) {
    const std::vector<Row> rows =
        parseRows("1 | since()<=10 | K0\n1 | nth()=1 | K1\n1 | turn(3)=0 | K2\n1 | turn(3)=1 | K3", "rows.txt");
    const auto turnOf = [&](int number) {
        const Composer composer(dns::allhistory.st(number), /*ispast=*/false, number);
        return composer.applies(rows[2]) ? 0 : composer.applies(rows[3]) ? 1 : 2;
    };
    // One act a month: each time the next telling, so that three in a row differ.
    for (int month = 0; month < 4; ++month) record(100 + 90 * month, pastime, {0, man, 3});
    const int start = turnOf(0);
    for (int number = 1; number < 4; ++number) EXPECT_EQ(turnOf(number), (start + number) % 3) << number;
    const auto applies = [&](int row, int number) {
        return Composer(dns::allhistory.st(number), false, number).applies(rows[row]);
    };
    EXPECT_TRUE(applies(1, 0));
    EXPECT_FALSE(applies(1, 1));
    EXPECT_FALSE(applies(0, 1));
    const int soon = record(100 + 90 * 3 + 3 * 10, pastime, {0, man, 3});
    EXPECT_TRUE(applies(0, soon));
    // Made-up records show every such row.
    makeSampleCast();
    for (const Row& row : rows) {
        const RowSamples samples = samplesOf(row);
        ASSERT_FALSE(samples.records.empty()) << row.when;
        Composer composer(samples.records[0].cells, samples.ispast);
        composer.assume(samples.records[0].precedent);
        composer.assumePlayersAge(samples.records[0].playersAge);
        EXPECT_TRUE(composer.applies(row)) << row.when;
    }
}

TEST_F(Precedents, ARecordWithTwoPersonsTheOtherWayRoundInTheSameSlotAnswersTheOneBefore) {
    // One who quarrelled with another at a party, and the other with the first in the same slot: whatever each did,
    // the second is told as the answer to the first.
    constexpr int quarrel = 170, third = 2002;
    const auto fellOut = [](int one, int other, int outcome) { return Ints{10, one, 5, 0, 0, 20, other, outcome}; };
    const struct {
        int slot;
        Ints arguments;
        bool answers;
    } chronicle[] = {
        {40, fellOut(man, woman, 1), false},   {40, fellOut(man, woman, 3), false}, // the same two the same way round
        {40, fellOut(third, woman, 2), false}, // another person
        {40, fellOut(woman, man, 3), true}, // another outcome, the persons exchanged
        {41, fellOut(woman, man, 3), false}, // the next slot is another scene
        {42, fellOut(man, man, 3), false}, // one person in both places answers nobody
    };
    for (const auto& each : chronicle) record(each.slot, quarrel, each.arguments);
    for (int number = 0; number < std::ssize(chronicle); ++number) {
        EXPECT_EQ(answersOneBefore(dns::allhistory.st(number), false, number, 5, 10), chronicle[number].answers)
            << number;
    }
    EXPECT_FALSE(answersOneBefore(recordAt(50, quarrel, fellOut(woman, man, 3)), false, -1, 5, 10))
        << "a record the chronicle lacks";
    // Rows read it as answers(5,10).
    const std::vector<Row> rows = parseRows("170 | answers(5,10)=1 | K0", "rows.txt");
    EXPECT_TRUE(Composer(dns::allhistory.st(3), false, 3).applies(rows[0]));
    EXPECT_FALSE(Composer(dns::allhistory.st(1), false, 1).applies(rows[0]));
}

} // namespace

namespace {

TEST_F(Precedents, ARecordWithItsPersonsExchangedInTheSameSlotMirrorsTheOneBefore) {
    // Two who stroll together are recorded once each way: the second record is the same scene.
    constexpr int stroll = 142, third = 2002;
    const Ints hisStroll{10, man, 20, woman, 0, 0, 1}, hersStroll{20, woman, 10, man, 0, 0, 1};
    const struct {
        int slot;
        Ints arguments;
        bool mirrors;
    } chronicle[] = {
        {40, hisStroll, false},
        {40, hisStroll, false}, // the same act twice exchanges no places
        {40, {10, man, 20, third, 0, 0, 1}, false}, // another person
        {40, hersStroll, true},
        {40, {20, woman, 10, man, 0, 0, 2}, false}, // another telling of the fair
        {41, hersStroll, false}, // the next slot is another scene
    };
    for (const auto& each : chronicle) record(each.slot, stroll, each.arguments);
    for (int number = 0; number < std::ssize(chronicle); ++number)
        EXPECT_EQ(mirrorsOneBefore(dns::allhistory.st(number), false, number), chronicle[number].mirrors) << number;
    EXPECT_FALSE(mirrorsOneBefore(recordAt(50, stroll, hersStroll), false)) << "a record the chronicle lacks";
    // Rows read it as mirror().
    const std::vector<Row> rows = parseRows("142 | mirror()=1 | K0", "rows.txt");
    EXPECT_TRUE(Composer(dns::allhistory.st(3), false, 3).applies(rows[0]));
    EXPECT_FALSE(Composer(dns::allhistory.st(0), false, 0).applies(rows[0]));
}

} // namespace
