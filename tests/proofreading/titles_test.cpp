// How a line styles the persons it names by their titles.
#include "offices/titles.h"
#include "proofreading/made_up_lines.h"
#include "state/vocabulary/cast.h"
#include "state/vocabulary/offices.h"
#include "support/world_fixture.h"

namespace {

using Titles = WorldFixture;

TEST_F(Titles, ATitleThatDoesNotFitWhoBearsItIsCounted) {
    useLanguage(1);
    const std::string minister = dns::rejobints(Office::warMinister) + " ";
    const int child = add({.age = 10}).id, grownUp = add({.age = 40}).id;
    const int fifteen = add({.age = 15}).id, sixteen = add({.age = 16}).id;
    person& mother = add({.age = 40, .sex = Sex::female, .job = Office::warMinister});
    who(Cast::player).mo = mother.id;
    const std::string ruler = dns::rejobints(dns::jobtoi(who(Cast::ruler))) + " ";
    person& betrothed = add({.age = 30, .job = Office::warMinister});
    wed(betrothed, who(Cast::player));
    betrothed.waitm = who(Cast::player).waitm = dns::time() + 100;
    const auto name = Segment::name;
    const Case cases[] = {
        {{minister, name(child), " rode out"},
         "child under 16 with a grown-up's title",
         1,
         {40, 0, -1, 99, Office::warMinister, child}},
        {{minister, name(grownUp), " rode out"},
         "child under 16 with a grown-up's title",
         0,
         {40, 0, -1, 99, Office::warMinister, grownUp}},
        {{minister, name(fifteen), " rode out"},
         "child under 16 with a grown-up's title",
         1,
         {40, 0, -1, 99, Office::warMinister, fifteen}},
        {{minister, name(sixteen), " rode out"},
         "child under 16 with a grown-up's title",
         0,
         {40, 0, -1, 99, Office::warMinister, sixteen}},
        {{"", name(Cast::ruler), " rode out"}, "the reigning ruler named bare", 1, {40, 0, -1, 99, 0, Cast::ruler}},
        {{ruler, name(Cast::ruler), " rode out"}, "the reigning ruler named bare", 0, {40, 0, -1, 99, 0, Cast::ruler}},
        // Her mother is met as her mother, not as a stranger in office.
        {{"", name(Cast::player), " called on " + minister, name(mother.id)},
         "the player's kin met as a stranger",
         1,
         {40, 0, -1, 99, 0, Cast::player, Office::warMinister, mother.id}},
        {{"", name(Cast::player), " called on mother ", name(mother.id)},
         "the player's kin met as a stranger",
         0,
         {40, 0, -1, 99, 0, Cast::player, Office::warMinister, mother.id}},
        // One only betrothed to her is no husband yet, and goes by his title.
        {{"", name(betrothed.id), " rode out with Princess Royal ", name(Cast::player)},
         "the player's kin met as a stranger",
         0,
         {40, 0, -1, 99, Office::warMinister, betrothed.id, 5000, Cast::player}},
    };
    expectCounts(cases);
}

// Two prefects of one province at once are told apart by their seats, which their title words name; only two whose
// words are the same make one reader's prefect of two men.
TEST_F(Titles, AProvincialPostNamedAlikeForTwoOfItsHoldersIsCounted) {
    constexpr int jiaozhouPrefect = 1119, jiaozhouGovernor = 1100;
    person& prefect = add({.age = 50, .job = jiaozhouPrefect});
    person& second = add({.age = 50, .job = jiaozhouPrefect});
    person& governor = add({.age = 50, .job = jiaozhouGovernor});
    second.hjob0 = 1;
    const auto name = Segment::name;
    const Ints record = {40, 0, -1, 99, jiaozhouPrefect, prefect.id};
    const std::string fault = "a provincial post named alike for two who hold it";
    const Case apart[] = {
        {{"", name(prefect.id), " rode out"}, fault, 0, record},
        {{"", name(governor.id), " rode out"}, fault, 0, {40, 0, -1, 99, jiaozhouGovernor, governor.id}}};
    expectCounts(apart);
    second.hjob0 = prefect.hjob0;
    const Case alike[] = {{{"", name(prefect.id), " rode out"}, fault, 1, record}};
    expectCounts(alike);
    second.live = false;
    const Case alone[] = {{{"", name(prefect.id), " rode out"}, fault, 0, record}};
    expectCounts(alone);
}

TEST_F(Titles, HerConsortStyledAsThePrincessRoyalsBesideHerIsCounted) {
    useLanguage(0);
    person& husband = add({.age = 30, .job = Office::royalConsort});
    const int stranger = add({.age = 30}).id;
    const std::string full = dns::rejobints(Office::royalConsort);
    const auto name = Segment::name;
    const Ints beside{40, 0, -1, 99, Office::royalConsort, husband.id, 0, Cast::player};
    const Ints elsewhere{40, 0, -1, 99, Office::royalConsort, husband.id, 0, stranger};
    const std::string key = "her consort styled as the Princess Royal's beside her";
    const Case cases[] = {
        {{full, name(husband.id), "与", name(Cast::player), "对坐"}, key, 1, beside},
        {{"驸马", name(husband.id), "与", name(Cast::player), "对坐"}, key, 0, beside},
        {{full, name(husband.id), "与", name(stranger), "对坐"}, key, 0, elsewhere},
    };
    expectCounts(cases);
}

TEST_F(Titles, ATitleBorrowedFromOneNamedLaterByTheRelationIsCounted) {
    // "The Minister's wife Kong Ruorui surprised husband Li Wei": the kin word has told whose wife she is, so the title
    // makes her husband a stranger. A husband who lends her nothing, or a wife who does not open the line, is no such
    // fault.
    useLanguage(1);
    person& minister = add({.age = 45, .job = Office::warMinister});
    person& wife = add({.age = 40, .sex = Sex::female});
    wed(minister, wife);
    wife.marryyear = minister.marryyear = 20;
    person& other = add({.age = 45, .job = Office::warMinister});
    const int friendOf = add({.age = 30}).id;
    const std::string title = "The " + dns::rejobints(Office::warMinister) + "'s wife ";
    const int ministersWife = 10000 + 10 * Office::warMinister;
    const auto name = Segment::name;
    const Ints record{40, 0, -1, 99, ministersWife, wife.id, Office::warMinister, minister.id, 0, friendOf};
    const Ints otherRecord{40, 0, -1, 99, ministersWife, wife.id, Office::warMinister, other.id};
    const std::string fault = "a borrowed title beside its owner";
    const std::map<std::size_t, std::string> husband{{3, "husband"}};
    const Case cases[] = {
        {{dated(40) + title, name(wife.id), " surprised husband ", name(minister.id)}, fault, 1, record, {}, husband},
        {{dated(40), name(wife.id), " surprised husband ", name(minister.id)}, fault, 0, record, {}, husband},
        {{dated(40) + title, name(wife.id), " surprised husband ", name(other.id)}, fault, 0, otherRecord, {}, husband},
        // "surprised the husband of" is no kin word written before his name.
        {{dated(40) + title, name(wife.id), " surprised the tutor of ", name(minister.id)}, fault, 0, record},
        {{dated(40), name(friendOf), " met " + title.substr(4) + " ", name(wife.id), ", and husband ",
          name(minister.id)},
         fault,
         0,
         record,
         {},
         {{5, "husband"}}},
    };
    expectCounts(cases);
}

/// A party's host named in the party's phrase and again elsewhere in the line is named twice; the hand-over says which
/// name is the host's.
TEST_F(Titles, APartysHostNamedTwiceIsCounted) {
    useLanguage(1);
    const int guest = add().id, host = add().id, other = add().id;
    const auto name = Segment::name;
    const Case cases[] = {
        {{"", name(guest), ", at ", name(host), "'s banquet, toasted ", name(host)},
         "a party's host named twice",
         1,
         {},
         {3}},
        {{"", name(guest), ", at ", name(host), "'s banquet, toasted ", name(other)},
         "a party's host named twice",
         0,
         {},
         {3}},
        {{"", name(guest), ", at ", name(host), "'s banquet, toasted ", name(host)}, "a party's host named twice", 0},
    };
    expectCounts(cases);
}

} // namespace
