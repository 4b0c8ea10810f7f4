/*
 * Places persons and bare titles in ordered bands of standing. A person's band follows from his
 * own office or, for the children tried here, from the father's. Two persons are then compared
 * through their bands, while a title number is placed without a person behind it, which is why the
 * last test needs no world fixture.
 */
#include "characters/standing.h"
#include "offices/holders.h"
#include "support/world_fixture.h"

namespace {

using CourtStanding = WorldFixture;

TEST_F(CourtStanding, TitleOfficeAndKinPlaceEachPersonInOneBand) {
    // These two are added first because rows below copy their ids as fathers. The table itself
    // holds only sketches; the loop adds the persons.
    const person& premier = add({.job = Office::premier});
    const person& censor = add({.job = Office::lastCensor});
    const struct {
        const char* who;
        PersonSketch sketch;
        Standing standing;
    } cases[] = {
        {"no office", {}, Standing::common},
        {"a monk", {.job = Office::monk}, Standing::common},
        {"a palace maid", {.job = Office::palaceMaid}, Standing::serving},
        {"a household servant", {.job = Office::servant}, Standing::serving},
        {"a town physician", {.job = Office::doctor}, Standing::serving},
        {"a merchant", {.job = Office::merchant}, Standing::serving},
        {"an investigating censor", {.job = Office::lastCensor}, Standing::official},
        {"a censor's son", {.age = 10, .fa = censor.id}, Standing::official},
        {"the premier", {.job = Office::premier}, Standing::noble},
        {"the premier's daughter", {.age = 10, .sex = Sex::female, .fa = premier.id}, Standing::official},
        {"a prince", {.job = Office::prince}, Standing::imperial},
    };
    for (const auto& each : cases) EXPECT_EQ(standingOf(add(each.sketch)), each.standing) << each.who;
    EXPECT_EQ(standingOf(who(Cast::player)), Standing::imperial);
    EXPECT_EQ(standingOf(who(dns::kingid())), Standing::sovereign);
}

TEST_F(CourtStanding, TwoPersonsCompareByTheirBands) {
    person& maid = add({.job = Office::palaceMaid});
    person& censor = add({.job = Office::lastCensor});
    EXPECT_EQ(compareStanding(maid, censor), std::strong_ordering::less);
    EXPECT_EQ(compareStanding(who(dns::kingid()), who(Cast::player)), std::strong_ordering::greater);
    // Two different censors compare as equal, so equality means the same band and not the same
    // person.
    EXPECT_EQ(compareStanding(censor, add({.job = Office::lastCensor})), std::strong_ordering::equal);
}

TEST(TitleStanding, ABorrowedTitleStandsWithTheLendersFamilyAtMost) {
    // 10000 + 10 * the relative's title + the relation: a wife (0) of the premier, of a merchant.
    EXPECT_EQ(standingOfTitle(10000 + 10 * Office::premier), Standing::official);
    // The lender's band is a ceiling, not a promise: the premier is noble but his wife's title
    // only official, while a merchant's serving band reaches his wife unchanged.
    EXPECT_EQ(standingOfTitle(10000 + 10 * Office::merchant), Standing::serving);
    EXPECT_EQ(standingOfTitle(Office::ruler), Standing::sovereign);
    EXPECT_EQ(standingOfTitle(Office::duke), Standing::noble);
    EXPECT_EQ(standingOfTitle(0), Standing::common);
}

} // namespace
