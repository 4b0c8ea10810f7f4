#include <set>
#include <sstream>
#include <tuple>

#include "chronicle/composer.h"
#include "chronicle/sample_records.h"
#include "chronicle/samples.h"
#include "chronicle/sentence.h"
#include "offices/holders.h"
#include "state/calendar.h"
#include "state/texts.h"
#include "state/vocabulary/offices.h"
#include "state/vocabulary/standing.h"
#include "support/world_fixture.h"

using namespace chronicle;
using testing::ElementsAre;

namespace {

TEST(Notation, AMalformedRowIsRefusedWithItsLine) {
    for (const char* row : {"1 | always | D+weather(p4)", "1 | always | ta(p4,p5)", "1 | always | D+sex(p4)",
                            "1 | always | N1020", "1 | always | K0+N5", "1 | always | N5+K0", "1 | always | T\"he",
                            "1 | any other p6 | K0", "1 | not p6=1 | K0", "1 | p6 in {1,2 | K0", "1 | always"}) {
        EXPECT_THAT([&] { parseRows(std::string("# fine\n1 | always | K0\n") + row, "rows.txt"); },
                    testing::ThrowsMessage<NotationError>(testing::StartsWith("rows.txt:3: ")))
            << row;
    }
}

TEST(Notation, NamedSetsAndAgesStandForTheirNumbers) {
    const std::vector<Row> rows = parseRows(
        "age youth = 12\n"
        "1 | p4 in servants | K0\n"
        "1 | p4 not in {servants,5003}, age(p5)<youth | K0",
        "rows.txt");
    const auto numbers = [](const std::vector<Term>& terms) {
        std::vector<int> values;
        for (const Term& term : terms) values.push_back(term.op == Op::constant ? term.number : -1);
        return values;
    };
    const std::vector<int> servants(std::begin(servantTitles), std::end(servantTitles));
    EXPECT_EQ(numbers(rows.at(0).alternatives[0][0].right), servants);
    std::vector<int> servantsAndRuler = servants;
    servantsAndRuler.push_back(5003);
    EXPECT_EQ(numbers(rows.at(1).alternatives[0][0].right), servantsAndRuler);
    EXPECT_EQ(numbers(rows.at(1).alternatives[0][1].right), std::vector<int>{12});
    for (const char* text : {"1 | p4 in grooms | K0", "1 | age(p5)<elder | K0", "age youth = 12\nage youth = 13",
                             "age Youth = 12", "age youth = twelve", "age youth = -1"}) {
        EXPECT_THROW(parseRows(text, "rows.txt"), NotationError) << text;
    }
}

using Compositions = WorldFixture;

TEST_F(Compositions, EveryRowIsReachedByARecordAndComposesIt) {
    makeSampleCast();
    dns::af.set("eventt1301", "the palace");
    ASSERT_GT(allRows().size(), 2000U);
    for (const Row& row : allRows()) {
        SCOPED_TRACE(keyOf(row.type, " | ", row.when));
        const RowSamples samples = samplesOf(row);
        EXPECT_LE(samples.steps, searchBound) << whereWritten(row) << " takes too long to find its made-up records";
        ASSERT_FALSE(samples.records.empty());
        Composer composer(samples.records[0].cells, samples.ispast);
        composer.assume(samples.records[0].precedent);
        composer.assumePlayersAge(samples.records[0].playersAge);
        composer.standIn = [](const std::string& key) { return key; };
        for (const Row& other : rowsOf(row.type)) EXPECT_EQ(composer.applies(other), &other == &row) << other.when;
        EXPECT_NO_THROW(composer.compose(row));
    }
    EXPECT_TRUE(swallowedFailures().empty());
}

/// A reading that no record can meet (a small child, where the row wants a youth) ends as soon as it is chosen, however
/// many other choices the row leaves open: tried one by one, the twelve sets here would take 5^12 steps.
TEST_F(Compositions, TheSearchForARecordEndsWhereTheRowCanNoLongerApply) {
    makeSampleCast();
    std::string when = "age(p5)>=youth";
    for (int position = 8; position < 20; ++position) when += keyOf(", p", position, " in {1,2}");
    const std::vector<Row> rows = parseRows("age youth = 12\n1 | " + when + " | N5 · K0", "rows.txt");
    const RowSamples samples = samplesOf(rows.at(0));
    EXPECT_LT(samples.steps, 5000);
    std::set<int> ages;
    for (const SampleRecord& sample : samples.records) {
        EXPECT_TRUE(Composer(sample.cells, /*ispast=*/false).applies(rows.at(0))) << sample.label;
        ages.insert(who(sample.cells[5]).age());
    }
    EXPECT_EQ(ages, (std::set<int>{14, 30, 70}));
}

TEST_F(Compositions, TwoPositionsSaidToBeOneAreShownAsOnePerson) {
    makeSampleCast();
    const std::vector<Row> rows = parseRows("1 | p7=p9 | D · N7 · K0", "rows.txt");
    const RowSamples samples = samplesOf(rows.at(0));
    ASSERT_FALSE(samples.records.empty());
    const std::vector<int>& cells = samples.records[0].cells;
    EXPECT_EQ(cells[7], cells[9]);
    EXPECT_TRUE(dns::persons.contains(cells[7]));
}

TEST_F(Compositions, ARowForAnAgeIsShownWithAPersonOfThatAge) {
    makeSampleCast();
    const std::vector<Row> rows =
        parseRows("1 | age(p5)<=2 | N5 · K0\n1 | 12<=age(p5)<=15 | N5 · K1\n1 | age(p5)>=65 | N5 · K2", "rows.txt");
    for (const auto& [row, low, high] : {std::tuple{0, 0, 2}, {1, 12, 15}, {2, 65, 200}}) {
        const RowSamples samples = samplesOf(rows.at(row));
        ASSERT_FALSE(samples.records.empty()) << row;
        const int id = samples.records[0].cells[5];
        ASSERT_TRUE(dns::persons.contains(id)) << row;
        EXPECT_GE(who(id).age(), low) << row;
        EXPECT_LE(who(id).age(), high) << row;
    }
}

/// A row is shown for every reading that it admits: each member of a set, each age of the cast that its test lets
/// through, and a person of the cast wherever a test of sex reads a position, never the number it compares with.
TEST_F(Compositions, ARowIsShownForEachMemberOfASetEachAgeItAdmitsAndAPersonInEveryCell) {
    makeSampleCast();
    const std::vector<Row> rows =
        parseRows("1 | p4 in {1,2,3} | J4 · N5 · K0\n1 | age(p5)>=8 | N5 · K1\n1 | sex(p5)!=3 | N5 · K2", "rows.txt");
    std::set<int> titles, ages;
    for (const SampleRecord& sample : samplesOf(rows.at(0)).records) titles.insert(sample.cells[4]);
    EXPECT_EQ(titles, (std::set<int>{1, 2, 3}));
    for (const SampleRecord& sample : samplesOf(rows.at(1)).records) ages.insert(who(sample.cells[5]).age());
    EXPECT_EQ(ages, (std::set<int>{8, 14, 30, 70}));
    for (const SampleRecord& sample : samplesOf(rows.at(2)).records) {
        ASSERT_TRUE(dns::persons.contains(sample.cells[5])) << sample.label;
        EXPECT_EQ(who(sample.cells[5]).sex(), Sex::female) << sample.label;
    }
}

TEST_F(Compositions, ARowForAGirlIsShownWithAPlayerOfHerAge) {
    makeSampleCast();
    const std::vector<Row> rows = parseRows("1 | age(H)<18 | D · NH · K0\n1 | age(H)>=18 | D · NH · K1", "rows.txt");
    for (const bool young : {true, false}) {
        const RowSamples samples = samplesOf(rows.at(young ? 0 : 1));
        ASSERT_EQ(samples.records.size(), 1U) << young;
        const SampleRecord& sample = samples.records[0];
        // Each row is shown on its own side of the age it tells apart.
        EXPECT_TRUE(sample.playersAge > 0) << sample.label;
        EXPECT_EQ(sample.playersAge < 18, young) << sample.label;
        Composer composer(sample.cells, /*ispast=*/false);
        composer.assumePlayersAge(sample.playersAge);
        EXPECT_TRUE(composer.applies(rows.at(young ? 0 : 1))) << young;
    }
}

TEST_F(Compositions, StandingIsTheTitleTheRowWritesOrElseThePersons) {
    const person& maid = add({.job = Office::palaceMaid});
    const person& premier = add({.job = Office::premier});
    const std::vector<Row> rows = parseRows(
        "1 | standing(p5)=serving | J4 · N5 · K0\n"
        "1 | standing(p5)<standing(H) | N5 · K0\n"
        "1 | standing(p5)>=noble | N5 · K0",
        "rows.txt");
    const auto applies = [&](std::size_t row, int title, int id) {
        return Composer(std::vector<int>{1, 0, 0, 1, title, id}, /*ispast=*/false).applies(rows.at(row));
    };
    // The title written before the name says where she stood that day, whatever she is now.
    EXPECT_TRUE(applies(0, Office::palaceMaid, premier.id));
    EXPECT_FALSE(applies(0, Office::premier, maid.id));
    // Without one, the person's own.
    EXPECT_TRUE(applies(1, 0, maid.id));
    EXPECT_TRUE(applies(1, 0, premier.id));
    EXPECT_FALSE(applies(1, 0, dns::kingid()));
    EXPECT_FALSE(applies(2, 0, maid.id));
    EXPECT_TRUE(applies(2, 0, premier.id));
}

/// The note for a name says by which title the composer styled it, as the row wrote it: a row that swaps two persons'
/// titles shows in its notes, and a name written bare has none.
TEST_F(Compositions, ANamesTitleNoteIsTheTitleThatWasWritten) {
    const person& minister = add({.job = Office::premier});
    const person& censor = add({.job = Office::lastCensor});
    const std::vector<Row> rows =
        parseRows("1 | always | D+J6 · N5 · K0+J4 · N7\n1 | always | D · N5 · K0 · N7", "rows.txt");
    const std::vector<int> record{1, 0, 0, 1, Office::premier, minister.id, Office::lastCensor, censor.id};
    Composer composer(record, /*ispast=*/false);
    composer.standIn = [](const std::string& key) { return key; };
    const auto titlesOf = [&](const Row& row) {
        const Composition told = composer.compose(row);
        std::vector<std::pair<int, int>> titles;
        for (std::size_t at = 0; at < told.segments.size(); ++at) {
            if (told.segments[at].isName()) titles.emplace_back(*told.segments[at].person, told.notes[at].title);
        }
        return titles;
    };
    EXPECT_THAT(titlesOf(rows[0]),
                ElementsAre(std::pair{minister.id, Office::lastCensor}, std::pair{censor.id, Office::premier}));
    EXPECT_THAT(titlesOf(rows[1]), ElementsAre(std::pair{minister.id, 0}, std::pair{censor.id, 0}));
    // Composing again decides the same: nothing of the first composition is kept for the next.
    EXPECT_EQ(composer.compose(rows[0]).segments, composer.compose(rows[0]).segments);
}

TEST(Notation, APositionTakenModuloAnswersThePartOfDay) {
    const std::vector<Row> rows = parseRows("1 | p0%3=1 | K0\n1 | p0%3!=1, p6%10*2+1=7 | K1", "rows.txt");
    const auto applies = [&](int row, std::vector<int> record) {
        return Composer(record, /*ispast=*/false).applies(rows.at(row));
    };
    EXPECT_TRUE(applies(0, {1300, 0, 0, 1})); // 1300 is a morning
    EXPECT_FALSE(applies(0, {1301, 0, 0, 1})); // and 1301 an afternoon
    EXPECT_TRUE(applies(1, {1302, 0, 0, 1, 0, 0, 23}));
    EXPECT_FALSE(applies(1, {1302, 0, 0, 1, 0, 0, 24}));
    EXPECT_THAT([] { parseRows("1 | p0%0=1 | K0", "rows.txt"); }, testing::Throws<NotationError>());
}

/// A season's things go by the month of the record's slot, and the writer's samples show each month that a row asks for.
TEST_F(Compositions, AMonthIsReadFromTheSlotAndSampled) {
    const std::vector<Row> rows =
        parseRows("1 | month(p0) in {11,12,1,2} | K0\n1 | 3<=month(p0)<=10, p0%3=0 | K1\n1 | always | K2", "rows.txt");
    const auto applies = [&](int row, int slot) {
        return Composer(std::vector<int>{slot, 0, 0, 1}, /*ispast=*/false).applies(rows.at(row));
    };
    const int marchFirst = dns::gettimestartandend(1, 3)[0], novemberFirst = dns::gettimestartandend(1, 11)[0];
    EXPECT_TRUE(applies(0, 1)); // the first morning of the first year
    EXPECT_TRUE(applies(0, marchFirst - 1)); // the last evening of February
    EXPECT_FALSE(applies(0, marchFirst));
    EXPECT_FALSE(applies(0, novemberFirst - 1));
    EXPECT_TRUE(applies(0, novemberFirst));
    EXPECT_TRUE(applies(0, slotsPerYear)); // the last evening of the year
    EXPECT_TRUE(applies(0, slotsPerYear + 1));
    EXPECT_TRUE(applies(1, marchFirst + 2)); // an evening in March
    EXPECT_FALSE(applies(1, marchFirst + 1));

    makeSampleCast();
    for (int row = 0; row < 2; ++row) {
        const RowSamples samples = samplesOf(rows.at(row));
        ASSERT_FALSE(samples.records.empty()) << row;
        EXPECT_TRUE(applies(row, samples.records[0].cells[0])) << row;
    }
}

TEST_F(Compositions, WritersSeeEachVariantAndWhatItLacks) {
    for (const std::string& key : dns::af.keys()) {
        if (key.starts_with("eventt39")) dns::af.remove(key);
    }
    const auto missing = [] {
        std::ostringstream out;
        printMissingTexts(out, {39});
        return out.str();
    };
    // Each row is named where it is written, for the writer to go to.
    const std::string row = "39 (" + whereWritten(rowsOf(39)[0]) + "): ";
    EXPECT_THAT(row, testing::StartsWith("39 (data/chronicle/events.txt:"));
    EXPECT_EQ(missing(), row + "eventt390_[p8] eventt391_[p8]\n");

    dns::af.set("eventt390_1", "thanked");
    dns::af.set("eventt391_1", "warmly");
    dns::af.set("eventt390_7", "scolded");
    EXPECT_EQ(missing(), row + "eventt391_7\n");
    std::ostringstream samples;
    printSamples(samples, {39});
    EXPECT_THAT(samples.str(), testing::ContainsRegex("p8=1 .* thanked .* warmly\n39 p8=7 .* scolded .*eventt391_7"));

    dns::af.set("eventt391_7", "roundly");
    EXPECT_EQ(missing(), "");
}

TEST_F(Compositions, ADateInsideAChineseSentenceReadsAsOneWord) {
    const auto line = [](const char* opening, const char* words, const char* later) {
        Sentence sentence;
        sentence.date(opening).text(words).date(later).text("|");
        std::string text;
        for (const Segment& segment : sentence.segments()) text += segment.text;
        return text;
    };
    EXPECT_EQ(line("Yongan 2, 3/16, morning ", "a feast for", "Yongan 2, 3/23, morning "),
              "Yongan 2, 3/16, morning A feast for Yongan 2, 3/23, morning |");
    useLanguage(0);
    EXPECT_EQ(line("永安二年 三月十六日 早晨 ", "定于", "永安二年 三月二十三日 早晨 "),
              "永安二年 三月十六日 早晨 定于永安二年三月二十三日早晨|");
    // An era name typed in letters keeps the blank that sets it off.
    EXPECT_EQ(line("Dawn 二年 三月十六日 早晨 ", "推迟至", "Dawn 二年 三月二十五日"),
              "Dawn 二年 三月十六日 早晨 推迟至Dawn 二年三月二十五日|");
}

TEST(TypeList, BaseTypesBringTheirVariants) {
    EXPECT_THAT(parseTypeList("12,3000-3001,1512"), ElementsAre(12, 1512, 5012, 6012, 3000, 3001));
    EXPECT_THROW(parseTypeList("twelve"), Failure);
}

} // namespace
