// Names as a court writes them: the forms that run a kin word or a long title into a name, and the Chinese court's
// names for the Emperor and the Empress Dowager, are counted; the forms that replace them are not.
#include "proofreading/names.h"
#include "offices/holders.h"
#include "offices/titles.h"
#include "proofreading/made_up_lines.h"
#include "state/texts.h"
#include "state/vocabulary/cast.h"
#include "state/vocabulary/offices.h"
#include "support/world_fixture.h"

namespace {

using Names = WorldFixture;

// A wife's title code is 10000 plus ten times her husband's office, so an office numbered 7 would
// give 10070.
constexpr int ministersWife = 10000 + 10 * Office::warMinister;
/// The Duke of a house named by the first and third title words.
constexpr int dukeOfAHouse = Office::duke * 10000 + 1 * 100 + 3;

TEST_F(Names, EnglishRunsOfATitleOrKinWordIntoANameAreCounted) {
    useLanguage(1);
    const int a = add({.age = 40}).id, b = add({.age = 40, .sex = Sex::female}).id;
    const std::string dukeOf = dns::rejobints(dukeOfAHouse);
    const auto name = Segment::name;
    // Cell 5 holds a, cell 7 holds b, and cell 6 holds the title that the sentences give to b. The
    // two records differ in that cell alone.
    const Ints wife{40, 0, -1, 99, 0, a, ministersWife, b}, titled{40, 0, -1, 99, 0, a, dukeOfAHouse, b};
    const std::string kin = "a kin word run into the name after it, nobody's said",
                      borrowed = "a relation borrowed from a title run into the name after it",
                      place = "a title of a place run into the name after it";
    // Segment 0 is the empty opening, so b's name is segment 3, and {3, "mother"} ties the kin
    // word to that name. The word "his" before the kin word, or a title moved behind the name and
    // a comma, brings the count to 0. A plain office such as Minister of War may stand right
    // before a name. The fellow pupil pair turns on who is named: the player counts, b does not.
    const Case cases[] = {
        {{"", name(a), " went to see mother ", name(b)}, kin, 1, {}, {}, {{3, "mother"}}},
        {{"", name(a), " went to see his mother, ", name(b), ", and left"}, kin, 0, {}, {}, {{3, "mother"}}},
        {{"", name(a), " sat at his mother ", name(b), "'s feet"}, kin, 0, {}, {}, {{3, "mother"}}},
        {{"", name(a), " met the Minister of War's wife ", name(b)}, borrowed, 1, wife},
        {{"", name(a), " met ", name(b), ", wife of the Minister of War"}, borrowed, 0, wife},
        {{"", name(a), " met " + dukeOf + " ", name(b)}, place, 1, titled},
        {{"", name(a), " met ", name(b), ", " + dukeOf}, place, 0, titled},
        {{"", name(a), " met Minister of War ", name(b)}, place, 0, {40, 0, -1, 99, 0, a, Office::warMinister, b}},
        {{"", name(a), " coached junior fellow pupil ", name(Cast::player)},
         "the Princess Royal or the Emperor as someone's fellow pupil",
         1},
        {{"", name(a), " coached junior fellow pupil ", name(b)},
         "the Princess Royal or the Emperor as someone's fellow pupil",
         0},
    };
    expectCounts(cases);
}

TEST_F(Names, TheChineseCourtsNamesForTheEmperorAndTheDowagerAreCountedWhereTheyAreMissing) {
    useLanguage(0);
    const int ruler = dns::kingid();
    person& dowager = add({.age = 50, .sex = Sex::female, .job = Office::empressDowager});
    const Ints toRuler{40, 0, -1, 99, 0, Cast::player, Office::ruler, ruler};
    const Ints toDowager{40, 0, -1, 99, 0, Cast::player, Office::empressDowager, dowager.id};
    const auto name = Segment::name;
    const std::string emperor = "皇帝 and his name for the reigning Emperor",
                      mother = "母亲 and her name for the Empress Dowager";
    // In the accepted forms the court's word belongs to the styled name segment; in the counted
    // ones 皇帝 or 母亲 stands in the text before a bare name. The second styled Emperor case asks
    // after another class, so that the accepted form is not counted as a ruler named bare either.
    const Case cases[] = {
        {{"", name(Cast::player), "拜见皇帝", name(ruler)}, emperor, 1, toRuler},
        {{"", name(Cast::player), "拜见", Segment::styled(ruler, "皇上")}, emperor, 0, toRuler},
        {{"", name(Cast::player), "拜见", Segment::styled(ruler, "皇上")}, "the reigning ruler named bare", 0, toRuler},
        {{"", name(Cast::player), "看望母亲", name(dowager.id)}, mother, 1, toDowager},
        {{"", name(Cast::player), "看望", Segment::styled(dowager.id, "母后")}, mother, 0, toDowager},
    };
    expectCounts(cases);
}

TEST_F(Names, TheFrameOfALineLeavesOutATitleSetAfterAName) {
    // "Mu Yunlian, wife of the Director, came" and "Minister Li Wei came" are one frame, as the titles before names are.
    useLanguage(1);
    const int a = add({.age = 40, .sex = Sex::female}).id;
    const Ints record{40, 0, -1, 99, ministersWife, a};
    // The answer is a length in bytes from the start of the text and takes in both commas: 30
    // here, which leaves " came".
    EXPECT_EQ(proofreading::appositionAfter(record, a, ", wife of the Minister of War, came"),
              std::string(", wife of the Minister of War,").size());
    // A comma after the name is not enough: with no title behind it, the length is 0.
    EXPECT_EQ(proofreading::appositionAfter(record, a, ", and came"), 0U);
    // The two frames are equal because the cut leaves " came" of the first text, which is all that
    // the second one holds.
    EXPECT_EQ(proofreading::frameOf(record, {"", Segment::name(a), ", wife of the Minister of War, came"}),
              proofreading::frameOf(record, {"", Segment::name(a), " came"}));
}

} // namespace
