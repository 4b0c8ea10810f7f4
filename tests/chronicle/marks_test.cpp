/*
 * Checks the marks a row key can carry, from their text form to what they demand of persons and
 * rows. Text goes through parseMarkedKey into a key and a list of marks, which marksText turns
 * back; fits then judges a mark against persons supplied by a callback from role number. The later
 * tests parse rows from inline text and ask which keys they can make and which ages they admit,
 * and the last one sweeps the program's own keys.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "chronicle/composer.h"
#include "chronicle/marks.h"
#include "chronicle/row_keys.h"
#include "state/vocabulary/relations.h"

using namespace chronicle;

namespace {

TEST(Marks, AKeyFieldSplitsIntoTheKeyAndItsMarks) {
    // The trailing space is not part of the key, and a field without brackets gives an empty list
    // rather than an error.
    const MarkedKey plain = parseMarkedKey("eventt1210 ");
    EXPECT_EQ(plain.key, "eventt1210");
    EXPECT_TRUE(plain.marks.empty());
    // H is read as playerRole and p5 as role 5, while an age such as child stays a name held apart
    // from the roles.
    const MarkedKey marked = parseMarkedKey("eventt02_9_0 [call(H,p5), from(p5,child), closing]");
    EXPECT_EQ(marked.key, "eventt02_9_0");
    EXPECT_EQ(marked.marks,
              (std::vector<Mark>{
                  {MarkKind::call, {playerRole, 5}}, {MarkKind::from, {5}, "child"}, {MarkKind::closing, {}}}));
    EXPECT_EQ(marksText(marked.marks), "call(H,p5), from(p5,child), closing");
}

TEST(Marks, AnUnknownOrMalformedMarkIsRefused) {
    // Empty brackets are refused although a missing bracket part is fine. The other fields go
    // wrong in the mark's name, its role, the number or form of its arguments, or a closing
    // bracket.
    for (const char* field : {"k [grwon(p5)]", "k [grown(p3)]", "k [grown(p5,p6)]", "k [call(H)]", "k [from(p5)]",
                              "k [grown(p5)", "k [grown(p5]", "k [closing(p5)]", "k [under(p5,Child)]", "k []"}) {
        EXPECT_THROW(parseMarkedKey(field), MarkError) << field;
    }
}

TEST(Marks, AMarkFitsThePersonsOfTheRecordOrNot) {
    const RolePerson girl{.age = 7, .sex = Sex::female, .standing = Standing::official};
    const RolePerson maid{.age = 30, .sex = Sex::female, .standing = Standing::serving};
    const RolePerson minister{.age = 50, .sex = Sex::male, .standing = Standing::noble};
    const RolePerson ruler{.age = 40, .sex = Sex::male, .standing = Standing::sovereign};
    const RolePerson princess{.age = 15, .sex = Sex::female, .standing = Standing::imperial};
    // The order of roles matters: first stands for roles[0] and second for the other role, so
    // above and below give opposite answers for the same princess and minister.
    const struct {
        Mark mark;
        RolePerson first, second;
        bool fits;
    } cases[] = {
        {{MarkKind::grown, {5}}, girl, {}, false},
        {{MarkKind::grown, {5}}, princess, {}, true},
        {{MarkKind::child, {5}}, girl, {}, true},
        {{MarkKind::from, {5}, "child"}, girl, {}, false},
        {{MarkKind::under, {5}, "child"}, girl, {}, true},
        {{MarkKind::man, {5}}, girl, {}, false},
        {{MarkKind::woman, {5}}, girl, {}, true},
        {{MarkKind::call, {playerRole, 5}}, princess, minister, true},
        {{MarkKind::call, {playerRole, 5}}, princess, maid, false},
        {{MarkKind::call, {playerRole, 5}}, princess, ruler, false},
        {{MarkKind::summons, {playerRole, 5}}, princess, maid, true},
        {{MarkKind::summons, {playerRole, 5}}, princess, ruler, false},
        {{MarkKind::receives, {playerRole, 5}}, princess, maid, false},
        {{MarkKind::above, {playerRole, 5}}, princess, minister, true},
        {{MarkKind::below, {playerRole, 5}}, princess, minister, false},
    };
    for (const auto& each : cases) {
        // This reads roles[0], so a mark without roles, such as closing, cannot be put in the
        // table.
        const auto person = [&](int role) -> std::optional<RolePerson> {
            return role == each.mark.roles[0] ? each.first : each.second;
        };
        EXPECT_EQ(fits(each.mark, person), each.fits) << marksText({each.mark});
    }
    // A role that the record leaves empty holds the mark to nothing.
    EXPECT_TRUE(fits({MarkKind::grown, {5}}, [](int) { return std::nullopt; }));
}

TEST(RowKeys, ARowReadsTheKeysThatItsConditionLetsItsPiecesMake) {
    const std::vector<Row> rows =
        parseRows("0 | p6 in {9,10} | K0_[p6] · T(\"again\", lately())\n0 | p6=3 or p6=12 | K0_[p6]", "rows.txt");
    // Keys are expected in text order, so eventt00_10 precedes eventt00_9.
    EXPECT_EQ(keysOf(rows[0]), (std::vector<std::string>{"again0", "again1", "eventt00_10", "eventt00_9"}));
    EXPECT_EQ(keysOf(rows[1]), (std::vector<std::string>{"eventt00_12", "eventt00_3"}));
}

TEST(RowKeys, TheAgesARowAdmitsInARoleAreReadFromEveryAlternative) {
    const std::vector<Row> rows = parseRows(
        "age small = 3\nage youth = 12\n"
        "1 | age(p5)>=youth | K0\n"
        "1 | small<=age(p5)<youth, age(H)>17 | K0\n"
        "1 | age(p5)>=youth or age(p7)>=youth | K0\n"
        "1 | always | K0",
        "rows.txt");
    // Row 1 has a strict upper bound, so youth = 12 gives 11 as the oldest, and age(H)>17 gives 18
    // as the youngest. In row 2 the second alternative leaves p5 free, so the youngest drops to 0;
    // unknownAge means no upper limit.
    const struct {
        std::size_t row;
        int role, youngest, oldest;
    } cases[] = {
        {0, 5, 12, unknownAge}, {1, 5, 3, 11},         {1, playerRole, 18, unknownAge},
        {2, 5, 0, unknownAge},  {3, 5, 0, unknownAge},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(youngestAdmitted(rows[each.row], each.role), each.youngest) << each.row << ' ' << each.role;
        EXPECT_EQ(oldestAdmitted(rows[each.row], each.role), each.oldest) << each.row << ' ' << each.role;
    }
}

TEST(RowKeys, EveryMarkNamesAnAgeThatTheCompositionsName) {
    for (const std::string& key : allKeys()) {
        for (const Mark& mark : marksOf(key)) {
            // An empty age means the mark names none, so there is nothing to look up.
            if (!mark.age.empty()) {
                EXPECT_TRUE(namedAges().contains(mark.age)) << key;
            }
        }
    }
}

} // namespace
