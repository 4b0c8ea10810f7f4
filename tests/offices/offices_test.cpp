// The office table, its holders and titles, and the moves between offices.
#include <functional>

#include "offices/appointments.h"
#include "offices/departments.h"
#include "offices/holders.h"
#include "offices/office_changes.h"
#include "offices/office_table.h"
#include "offices/service_posts.h"
#include "offices/throne.h"
#include "offices/titles.h"

#include "characters/loyalty.h"
#include "characters/office_changes.h"
#include "state/tables.h"
#include "state/texts.h"
#include "support/world_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Offices = WorldFixture;
constexpr int masterLevel = 10230;

TEST_F(Offices, EveryOfficeHasItsWordsInBothLanguages) {
    // The count is pinned, so adding or removing an office means changing it here.
    ASSERT_EQ(dns::officeCodes().count(), 378);
    for (const int language : {0, 1}) {
        useLanguage(language);
        // One comparison covers both directions: Office::none must have no word, and any other
        // code must have one in the language just set.
        for (const int code : dns::officeCodes()) EXPECT_EQ(dns::rejobs(code).empty(), code == Office::none) << code;
    }
}

TEST_F(Offices, ProvincialAndArmyCodesFoldToTheirTemplates) {
    const struct {
        // The department of a provincial or army code is its hundred: 305 belongs to 300, 1150 to
        // 1100 and 2102 to 2100. The last row of codes does not follow this: 181 has no
        // department, given as -1, while 190 and 3 have small department numbers of their own.
        int code, level, department;
    } rows[] = {{305, 30, 300}, {1150, 30, 1100}, {2102, 12, 2100}, {2250, 99, 2200},
                {181, 99, -1},  {190, 98, 12},    {3, 97, 13}};
    for (const auto& row : rows) {
        EXPECT_EQ(dns::getjobl(row.code), row.level) << row.code;
        EXPECT_EQ(dns::getjobt(row.code), row.department) << row.code;
    }
    // A code without a row throws here, while rejobints answers an unknown code such as 9999 with
    // an empty string.
    EXPECT_THROW(dns::jobstate(4031), Failure);
    EXPECT_EQ(dns::realljob01(-1).count(), 108);
}

// Neighbouring titles that the rules class differently, so that a code moved into the wrong list shows.
TEST_F(Offices, EachOfficeIsOfItsOwnClasses) {
    using enum OfficeClass;
    const struct {
        int code;
        // The arrays behind these lists live as long as rows, because the lists are initialised in
        // place. Assigning a new braced list to a row later would leave it pointing at a dead
        // array.
        std::initializer_list<OfficeClass> classes;
    } rows[] = {
        {Office::premier, {forMen}},
        {dns::governorOf(5) + 17, {forMen}},
        {Office::secondArmyCaptain, {forMen}},
        {Office::palaceMaid, {forWomen}},
        {Office::dancer, {adultsOnly}},
        {Office::servant, {}},
        {Office::ruler, {forMen, imperialFamily}},
        {Office::empress, {forWomen, adultsOnly, imperialFamily, royalKin, rulingHouseRoll, judgedAsRoyal}},
        {Office::consort, {forWomen, adultsOnly, imperialFamily, royalKin, rulingHouseRoll, judgedAsLady}},
        {Office::royalConsort, {forMen, adultsOnly, royalKin, judgedAsRoyal}},
        {Office::clansman, {nobility, royalKin, judgedAsClan}},
        {Office::elderPrincessSpouse,
         {forMen, adultsOnly, imperialFamily, royalKin, rulingHouseRoll, judgedAsRoyal, judgedAsClan}},
        {Office::grandRoyalPrincess, {forWomen, imperialFamily, royalKin}},
        {Office::disownedPrincess, {forWomen, imperialFamily, rulingHouseRoll}},
        {Office::favourite, {adultsOnly}},
        {Office::countyMistress, {forWomen, nobility, judgedAsPeer}},
        {Office::dukeHeir, {nobility, judgedAsPeer}},
        {Office::earlWidow, {adultsOnly, nobility, royalKin, judgedAsLady}},
        {Office::secondRealmOldQueen, {forWomen, adultsOnly}},
    };
    for (const auto& row : rows) {
        // A row has to name all classes of its code, since a class left out is expected to be
        // false. The loop ends at judgedAsLady, so an enumerator added after that one would go
        // untested until the bound is moved.
        for (int officeClass = 0; officeClass <= static_cast<int>(judgedAsLady); ++officeClass) {
            const bool expected = std::ranges::find(row.classes, OfficeClass{officeClass}) != row.classes.end();
            EXPECT_EQ(dns::officeIs(row.code, OfficeClass{officeClass}), expected) << row.code << " " << officeClass;
        }
    }
    for (int code = Office::outcast; code <= Office::earlWidow; ++code)
        EXPECT_FALSE(dns::officeIs(code, forMen) && dns::officeIs(code, forWomen)) << code;
    EXPECT_EQ(dns::sexOfOffice(Office::princess), Sex::female);
    EXPECT_EQ(dns::sexOfOffice(dns::governorOf(9)), Sex::male);
    // 0 stands for an office that is open to either sex.
    EXPECT_EQ(dns::sexOfOffice(Office::dukeSpouse), 0);
}

TEST_F(Offices, TitlesAreNamedAfterTheHouseAndReadThroughRelatives) {
    dns::aname0 = {"Yong", "Chang"};
    dns::aname1 = {"an", "ping", "le", "chang", "chang"};
    // The second "chang" is another word that only shares the spelling.
    dns::af.set("anamesame", "1:3");
    person& duke = add();
    // These are positions in the two word lists: 1 is "Chang" in aname0 and 2 is "le" in aname1,
    // so the house is Changle.
    duke.hjob0 = 1;
    duke.hjob1 = 2;
    person& heir = add({.fa = duke.id});
    person& wife = add({.sex = Sex::female});
    // Unmarried, she has no husband to read the house through, so the plain code comes back. After
    // the wedding the path runs from her to the heir, to his father, and to the duke's hjob0 and
    // hjob1, which end up as the digits 01 and 02 of 52030102.
    EXPECT_EQ(dns::jobtoi0(Office::dukeHeirSpouse, wife), Office::dukeHeirSpouse);
    wed(heir, wife);
    EXPECT_EQ(dns::jobtoi0(Office::dukeHeirSpouse, wife), 52030102);

    EXPECT_EQ(dns::rejobints(52000102), "Duke of Changle");
    // A relative's title is packed as 10000 plus ten times the holder's code plus a digit for the
    // kinship: 0 is the wife, 3 the son and 4 the daughter. For this duke's daughter that makes
    // 520011024, which still fits a 32-bit int.
    EXPECT_EQ(dns::rejobints(10000 + 10 * 52000102 + 4), "Duke of Changle's daughter");
    // The code ends in the same 0102 as the duke's, but this title uses the first word of the
    // house alone.
    EXPECT_EQ(dns::rejobints(50320102), "State Lady of Chang");
    EXPECT_EQ(dns::rejobints(52000103), "Duke of Chang") << "a name of one word twice is said once";
    EXPECT_EQ(dns::rejobints(52000104), "Duke of Changchang") << "two words of one spelling are both said";
    // Within a line, a title held through a relative takes an article, while the duke's own title
    // stays bare.
    EXPECT_EQ(dns::titleInLine(10000 + 10 * 52000102 + 4), "the Duke of Changle's daughter");
    EXPECT_EQ(dns::titleInLine(52000102), "Duke of Changle");
    EXPECT_EQ(dns::houseRelation(52010102, Sex::female), 0) << "the duke's wife is named after him";
    EXPECT_EQ(dns::houseRelation(52020102, Sex::male), Sex::male) << "and his heir after his father";
    // -1 means the title does not come through a relative, either because it is the holder's own
    // or because, like 2101, it names no house.
    EXPECT_EQ(dns::houseRelation(52000102, Sex::male), -1);
    EXPECT_EQ(dns::houseRelation(2101, Sex::male), -1);
    EXPECT_EQ(dns::rejobints(2101), "Western Army General");
    EXPECT_EQ(dns::rejobints(10000 + 10 * 400), "Youzhou Governor's wife");
    // A trade is no office: its kin are written in lower case, and the line's article opens them.
    EXPECT_EQ(dns::titleInLine(10000 + 10 * Office::tavernKeeper + 3), "the tavern keeper's son");
    EXPECT_EQ(dns::titleInLine(10000 + 10 * Office::curioDealer + 0), "the treasure dealer's wife");
    EXPECT_EQ(dns::rejobints(9999), "");
}

// A province has many prefectures and counties, and holds several prefects and magistrates at once: their posts are
// named by the seat.
TEST_F(Offices, APostThatAProvinceHoldsManyOfIsNamedByItsSeat) {
    // The seated posts end in 19, 20 or 22 under a province. The false rows lie just outside: 1118
    // and 323 on either side of that range, and 219 with the right ending but under no province.
    const std::pair<int, bool> posts[] = {{1119, true},  {319, true},  {1120, true}, {1122, true}, {1100, false},
                                          {1118, false}, {219, false}, {323, false}, {2101, false}};
    for (const auto& [code, seated] : posts) EXPECT_EQ(dns::hasSeats(code), seated) << code;
    // The two numbers pick a word from aname0 and one from aname1, so 1 and 0 give "Qing" and
    // "an".
    const auto seat = [](int code, int first, int second) { return dns::seatedPost(code, first, second); };
    useLanguage(1);
    dns::aname0 = {"Yong", "Qing"};
    dns::aname1 = {"an", "guang"};
    // The pair declares word 1 of both lists to be one word, although "Qing" and "guang" are
    // spelled differently; the County Clerk's seat below therefore shrinks to "Qing".
    dns::af.set("anamesame", "1:1");
    EXPECT_EQ(seat(1119, 1, 0), "Prefect of Qingan in Jiaozhou");
    EXPECT_EQ(seat(320, 0, 1), "Magistrate of Yongguang in Qingzhou");
    EXPECT_EQ(seat(1122, 1, 1), "County Clerk of Qing in Jiaozhou") << "a name of one word twice is said once";
    useLanguage(0);
    dns::aname0 = {"永", "庆"};
    dns::aname1 = {"安", "光"};
    // The pair 1:1 is still set, yet both words are said here: the name is not shortened in
    // Chinese, where the province also comes first and the post last.
    EXPECT_EQ(seat(1119, 1, 1), "交州庆光郡太守");
    EXPECT_EQ(seat(1121, 0, 0), "交州永安县丞");
}

TEST_F(Offices, TheRebuildSeesEveryChangeSinceTheLastOne) {
    person& first = add({.job = 20});
    person& second = add({.job = 20});
    person& consort = add({.sex = Sex::female, .job = Office::nobleConsort});
    first.live = false;
    // Before the rebuild the two queries differ. rejobp passes over the dead first holder, but
    // jobpcount still counts him, and the consort is missing because she is not yet the ruler's
    // partner.
    EXPECT_EQ(dns::rejobp(20), second.id);
    EXPECT_EQ(dns::jobpcount(20), 2);
    EXPECT_FALSE(dns::jobcontain(Office::nobleConsort));

    dns::cjobnum();
    EXPECT_THAT(dns::holdersOf(20), ElementsAre(second.id));
    consort.setPar(Cast::ruler);
    dns::cjobnum();
    EXPECT_TRUE(dns::jobcontain(Office::nobleConsort));
    // An edit by hand lasts until the next rebuild, which reads the offices of the persons again
    // and puts him back.
    dns::removeHolder(20, second.id);
    dns::cjobnum();
    EXPECT_THAT(dns::holdersOf(20), ElementsAre(second.id));
    // Her own office and partner are unchanged, but he no longer rules, so she stops counting as a
    // consort too.
    who(Cast::ruler).setJob(Office::none);
    dns::cjobnum();
    EXPECT_EQ(dns::kingid(), -1);
    EXPECT_FALSE(dns::jobcontain(Office::nobleConsort));
}

TEST_F(Offices, HolderSetsBuiltFromTheChangesAreThoseBuiltAfresh) {
    const int player = Cast::player, ruler = Cast::ruler, a = add().id, b = add().id, c = add().id, d = add().id;
    person& wife = add({.sex = Sex::female});
    const int w = wife.id, consort = Office::nobleConsort;
    // Opens a census with the player holding one job in all four slots. This comes on top of the
    // player's ordinary entry further down, so in the third step the player holds both 21 and 20.
    const auto head = [&](int job) { return dns::Standing{player, -1, {job, job, job, job}}; };
    const auto of = [](int id, std::array<int, 4> codes, int partner = -1) {
        return dns::Standing{id, partner, codes};
    };
    const struct {
        std::vector<dns::Standing> census;
        int wifesPartner;
        std::function<void()> editAfter;
    } steps[] = {
        {{head(20), of(player, {20, 0, 0, 0}), of(ruler, {Office::ruler, 0, 0, 0}), of(a, {21, 0, 0, 0}),
          of(b, {20, 21, 0, 0}), of(w, {0, consort, 0, 0}, ruler)},
         ruler,
         {}},
        // One dies in the middle and one is born at the end.
        {{head(20), of(player, {20, 0, 0, 0}), of(ruler, {Office::ruler, 0, 0, 0}), of(b, {20, 21, 0, 0}),
          of(w, {0, consort, 0, 0}, ruler), of(d, {21, 20, 0, 0})},
         ruler,
         {}},
        // One comes back in the middle; the player's office goes ahead of everyone in another set.
        {{head(21), of(player, {20, 0, 0, 0}), of(ruler, {Office::ruler, 0, 0, 0}), of(c, {20, 0, 21, 0}),
          of(b, {20, 21, 0, 0}), of(w, {0, consort, 0, 0}, ruler), of(d, {21, 20, 0, 0})},
         ruler,
         [&] { dns::addHolder(consort, d); }},
        // The consort is parted from the ruler, and the edits are undone by the next build.
        {{head(21), of(player, {21, 0, 0, 0}), of(ruler, {Office::ruler, 0, 0, 0}), of(c, {0, 0, 21, 0}),
          of(b, {20, 21, 0, 0}), of(w, {0, consort, 0, 0}), of(d, {21, 20, 0, 0})},
         -1,
         [&] { dns::removeHolder(20, b), dns::addHolder(20, a), dns::addHolder(consort, w); }},
        {{head(21), of(player, {21, 0, 0, 0}), of(ruler, {Office::ruler, 0, 0, 0}), of(c, {0, 0, 21, 0}),
          of(b, {20, 21, 0, 0}), of(w, {0, consort, 0, 0}, ruler), of(d, {21, 20, 0, 0})},
         ruler,
         {}},
        // Another order is built afresh.
        {{head(0), of(ruler, {Office::ruler, 0, 0, 0}), of(d, {21, 20, 0, 0}), of(b, {20, 21, 0, 0}),
          of(w, {0, consort, 0, 0}, ruler), of(player, {21, 20, 0, 0})},
         ruler,
         [&] { dns::removeHolder(consort, w); }},
    };
    // Plays the whole script and notes the holders after each step. Without afresh, the sets carry
    // over and a build works from what the previous one and the edits left; with it, they are
    // emptied before each build. Both ways must agree in the order of holders as well as in their
    // ids. The clearing at the top keeps one play from leaking into the next.
    const auto play = [&](bool afresh) {
        std::vector<std::vector<Ints>> seen;
        dns::clearHolders();
        for (const auto& step : steps) {
            // The partner is set on the person as well as in the census, so that the two agree at
            // the time of the build.
            wife.setPar(step.wifesPartner);
            if (afresh) dns::clearHolders();
            dns::holdFrom(step.census);
            // What an edit does after the build shows the freed slots too.
            if (step.editAfter) step.editAfter();
            seen.emplace_back();
            for (const int code : {0, 20, 21, consort, Office::ruler}) seen.back().push_back(dns::holdersOf(code));
        }
        return seen;
    };
    const auto built = play(/*afresh=*/false);
    EXPECT_EQ(built, play(/*afresh=*/true));
    // Two plays that are wrong in the same way would still be equal, so one step is spelled out.
    // For office 21 the player leads through the opening entry, then c, b and d follow in census
    // order, although they hold it in their third, second and first slots.
    EXPECT_THAT(built[2][2], ElementsAre(player, c, b, d));
    // w comes from the census and d from the edit made after the build, so the edit lands at the
    // end.
    EXPECT_THAT(built[2][3], ElementsAre(w, d));
}

TEST_F(Offices, ADemotionFollowsTheLadderOfItsDepartment) {
    // The next step down is not the next code: 519 falls to 504, and from 58, 34, 152, 2103 and
    // 174 the fall leads out of the department to a code above 4000.
    const struct {
        int from, to;
    } rows[] = {{48, 49},   {49, 50},   {58, 4023},   {34, 4030},   {152, 4058},
                {500, 501}, {519, 504}, {2100, 2101}, {2103, 4051}, {174, 4003}};
    for (const auto& row : rows) {
        person& official = add({.job = row.from});
        dns::downjob(official.id, 1, Appointer::nobody, -1);
        EXPECT_EQ(official.job(), row.to) << row.from;
    }
}

TEST_F(Offices, OnlyAWeakerOfficialThanksTheAppointer) {
    person& weak = add();
    person& equal = add();
    // Equal power is not weaker, so he owes no thanks. Both men get the same office from the same
    // appointer, which leaves power as the difference between them.
    equal.eff = who(Cast::ruler).eff;
    dns::changejob(weak.id, 20, Appointer::ruler, -1);
    dns::changejob(equal.id, 20, Appointer::ruler, -1);
    EXPECT_EQ(weak.getloyalty(Cast::ruler), 29);
    EXPECT_LE(equal.getloyalty(Cast::ruler), 1);
}

TEST_F(Offices, AnOfficeChangesEvenWithoutARulerOrARow) {
    person& regent = add({.job = Office::regent});
    dns::changejob(regent.id, 0, Appointer::ruler, -1);
    // Taking the office away does not leave a regent with nothing: asked for 0, he ends up with
    // 4001.
    EXPECT_EQ(regent.job(), 4001);

    who(Cast::ruler).setJob(Office::none);
    person& clerk = add();
    dns::changejob(clerk.id, 34, Appointer::ruler, -1);
    EXPECT_EQ(clerk.job(), 34);
    // With nobody on the throne there is no one to be grateful to, and no loyalty entry may
    // appear, but the office is given all the same.
    EXPECT_TRUE(clerk.loyalty.empty());
}

TEST_F(Offices, ACallToCourtTakesTheFirstLowOfficeWithRoomElseDisplaces) {
    Ints given;
    for (int call = 0; call < 7; ++call) {
        person& clerk = add({.job = 305, .pos = 1});
        dns::tocjob(clerk.id, Appointer::nobody, -1);
        given.push_back(clerk.job());
    }
    // The three offices take two clerks each, which settles the first six calls. The seventh finds
    // no room and still gets 173, so an earlier clerk has to leave, and that is the single record
    // written.
    EXPECT_THAT(given, ElementsAre(34, 34, 137, 137, 173, 173, 173));
    EXPECT_THAT(recordedTypes(), ElementsAre(Event::displacedFromOffice));
}

TEST_F(Offices, TheYearlyRoundRecallsThenPromotesThenRecruits) {
    person& retired = add({.job = 4005});
    person& junior = add({.job = 58});
    person& soldier = add({.age = 60, .job = Office::secondArmyGeneral});
    person& scholarsSon = add({.age = 20, .pos = 3, .fa = retired.id});
    person& soldiersSon = add({.age = 20, .fa = soldier.id});
    person& commoner = add({.age = 20});
    person& magistrate = add({.job = 420, .pos = 2});
    // The informant has the same father as the scholar's son but must be passed over in the
    // recruiting.
    who(Cast::informant).fa = retired.id;
    // The first two draws are 0.9 and 0.29, and later ones get 0.999. The values are handed out in
    // the order in which jobplace draws, so a new draw placed early in it would shift them to
    // other decisions.
    scriptDraws({0.9F, 0.29F}, 0.999F);
    dns::jobplace();

    EXPECT_EQ(retired.job(), 25) << "the first vacant office of his level";
    EXPECT_EQ(junior.job(), Office::personnelMinister);
    EXPECT_EQ(scholarsSon.job(), 22) << "the first vacant office low enough for a newcomer";
    EXPECT_EQ(scholarsSon.pos, Place::capital);
    EXPECT_EQ(soldiersSon.job(), Office::leftGuardGeneral);
    EXPECT_EQ(magistrate.job(), 419);
    EXPECT_EQ(commoner.job(), Office::none);
    EXPECT_EQ(who(Cast::informant).job(), Office::none);
}

TEST_F(Offices, ADepartmentIsMeasuredAgainstItsFullStaff) {
    person& minister = add({.job = Office::justiceMinister});
    setloyalty0(minister, Cast::ruler, 100);
    minister.sete(Skill::intrigue, masterLevel);
    // His power is 360 of the ministry's 2040.
    EXPECT_FLOAT_EQ(dns::getofficeco(Department::justice), 0.17F);
    EXPECT_FLOAT_EQ(dns::getofficeeff(Department::justice), 0.17F);
    EXPECT_FLOAT_EQ(dns::getofficeeffforuse(Department::justice), 0.3F * 0.17F);
    setloyalty0(minister, Cast::ruler, -100);
    // Full disloyalty brings the value to 0 and not below it.
    EXPECT_EQ(dns::getofficeco(Department::justice), 0);

    setloyalty0(add({.job = Office::secondArmyCommander}), Cast::ruler, 40);
    // With a single commander, his loyalty of 40 becomes 0.4. The other army has none and gives 0.
    EXPECT_FLOAT_EQ(dns::getofficeco(201), 0.4F);
    EXPECT_EQ(dns::getofficeco(200), 0);
    // Any other number names the office a hundred times it, less 18000: 183 is the governor of the first province.
    setloyalty0(add({.job = Office::firstGovernor}), Cast::ruler, 60);
    EXPECT_FLOAT_EQ(dns::getofficeco(101), 0.6F);
    // 183 times 100 less 18000 is 300, the same governor that 101 stands for, so both numbers give
    // 0.6.
    EXPECT_FLOAT_EQ(dns::getofficeco(183), 0.6F);
    EXPECT_EQ(dns::getofficeco(202), 0);
}

TEST_F(Offices, AServantIsAPoorChildOfLikeAgeOrElseANewcomer) {
    person& child = add({.age = 10, .fa = add({.job = Office::warMinister}).id});
    add({.age = 13});
    add({.age = 10, .sex = Sex::female});
    const int known = dns::persons.size();
    // Neither of the others suits: the boy is three years older and the girl is not of the child's
    // sex. So a person is created, of the child's own age.
    const person& newcomer = who(dns::getjob3006person(child));
    EXPECT_EQ(dns::persons.size(), known + 1);
    EXPECT_EQ(newcomer.age(), 10);
    who(newcomer.id).live = false;
    // Three years younger is close enough, though three years older was not.
    const int poorBoy = add({.age = 7}).id;
    EXPECT_EQ(dns::getjob3006person(child), poorBoy);
}

TEST_F(Offices, AMonthsSearchForServantsHearsOfEveryNewOfficeAndAge) {
    const int child = add({.age = 10, .fa = add({.job = Office::warMinister}).id}).id;
    const int older = add({.age = 13}).id;
    const int guard = add({.age = 9, .job = Office::palaceGuard}).id;
    add({.age = 11, .sex = Sex::female});
    // The search is never passed on; it has to stay in scope while the calls below run. The people
    // above are there when it starts, and what changes afterwards must still be noticed.
    const dns::ServantSearch search;
    const int known = dns::persons.size();
    int arrived = -1;
    // Each step changes who suits after the search has sorted the living; the first who suits in their order wins.
    const std::vector<std::pair<std::function<void()>, const int*>> steps = {
        {[&] { who(guard).setJob(Office::none); }, &guard},
        {[&] { who(older).setAge(12); }, &older},
        {[&] { who(older).setJob(Office::palaceGuard); }, &guard},
        {[&] {
             who(guard).setAge(13);
             arrived = add({.age = 8}).id;
         },
         &arrived},
        {[&] { who(older).setJob(Office::none); }, &older},
    };
    for (const auto& [change, expected] : steps) {
        change();
        EXPECT_EQ(dns::getjob3006person(who(child)), *expected);
    }
    // The one person more is the boy added by the fourth step, so no newcomer was made up along
    // the way.
    EXPECT_EQ(dns::persons.size(), known + 1);
}

TEST_F(Offices, OnlyGrownEntertainersAreHired) {
    const int host = add().id;
    add({.age = 17, .job = Office::singingPupil});
    add({.age = 17, .job = Office::singer});
    add({.job = Office::singer, .pos = 3});
    // The first two are under 18, and the third is refused for being elsewhere than the host.
    EXPECT_THAT(dns::getjob6person(host, 3), IsEmpty());
    const int dancer = add({.age = 18, .job = Office::dancer}).id;
    EXPECT_THAT(dns::getjob6person(host, 3), ElementsAre(dancer));
}

TEST_F(Offices, OnlyAGrownManFreeOfTheThroneAndTheCloisterMayBeGivenAnOffice) {
    person& heir = add();
    // His job is still none, so the refusal has to come from pjob. The ages of 15 and 14 in the
    // table mark the lower limit.
    heir.pjob = Office::crownPrince;
    const struct {
        int id;
        bool may;
    } rows[] = {{add().id, true},
                {add({.age = 15}).id, true},
                {add({.age = 14}).id, false},
                {add({.sex = Sex::female}).id, false},
                {add({.job = Office::eunuch}).id, false},
                {add({.job = Office::monk}).id, false},
                {add({.job = Office::convict}).id, false},
                {heir.id, false},
                {Cast::ruler, false}};
    for (const auto& row : rows) EXPECT_EQ(dns::cansetjob(row.id), row.may) << row.id;
}

TEST_F(Offices, AConsortRisesAndFallsOneRankAtATime) {
    person& consort = add({.sex = Sex::female, .job = Office::consort});
    dns::hougongup(consort.id, Appointer::nobody, -1);
    EXPECT_EQ(consort.job(), Office::nobleConsort);
    dns::hougongup(consort.id, Appointer::nobody, -1);
    EXPECT_EQ(consort.job(), Office::empress);
    // The way down does not mirror the way up: from empress she lands on consort, without a stop
    // at noble consort.
    dns::hougongdown(consort.id, Appointer::nobody, -1);
    EXPECT_EQ(consort.job(), Office::consort);
    // Above the highest rank and below the lowest lies the honorary rank of the office she leaves.
    person& other = add({.sex = Sex::female, .job = Office::empress});
    // This demotion supplies the rank to compare with, so that the code of the honorary rank need
    // not be written here.
    dns::changejob(other.id, JobChange::demote, Appointer::nobody, -1);
    person& empress = add({.sex = Sex::female, .job = Office::empress});
    dns::hougongup(empress.id, Appointer::nobody, -1);
    EXPECT_EQ(empress.job(), other.job());
    dns::hougongdown(consort.id, Appointer::nobody, -1);
    EXPECT_NE(consort.job(), Office::consort);
}

TEST_F(Offices, TheRulersSonsAreHisLivingBoysAndTheFirstHeirIsHisWifes) {
    person& ruler = who(Cast::ruler);
    person& empress = add({.sex = Sex::female, .job = Office::empress});
    wed(ruler, empress);
    const int young = add({.age = 15, .fa = ruler.id}).id;
    add({.age = 20, .sex = Sex::female, .fa = ruler.id, .mo = empress.id});
    add({.age = 22, .fa = ruler.id}).live = false;
    const int elder = add({.age = 19, .fa = ruler.id}).id;
    EXPECT_THAT(dns::kingsons(), ElementsAre(young, elder));
    EXPECT_EQ(dns::kingsonnum(), 2);
    EXPECT_THAT(dns::lkingsons(), ElementsAre(elder));
    // Neither son has the empress as mother, and her daughter does not count, so there is no first
    // heir yet.
    EXPECT_EQ(dns::firstkingson(), -1);
    const int heir = add({.age = 16, .fa = ruler.id, .mo = empress.id}).id;
    // He is younger than the son of 19 and still comes first, because of his mother.
    EXPECT_EQ(dns::firstkingson(), heir);
}

TEST_F(Offices, ASmallRankStandsBelowAnother) {
    // The numbers do not follow the order of the ranks: 0 is below 3, but 4 is below 1 and 7 is
    // below 3, while 19 stands above 6. A rank is not below itself, and 8 is not below 9.
    const struct {
        int lower, higher;
        bool below;
    } rows[] = {{0, 3, true},  {2, 0, false},  {4, 1, true},  {1, 4, false}, {7, 3, true},
                {3, 7, false}, {19, 6, false}, {6, 19, true}, {4, 4, false}, {8, 9, false}};
    for (const auto& row : rows) EXPECT_EQ(dns::islpjob(row.lower, row.higher), row.below) << row.lower << row.higher;
}

TEST_F(Offices, TheFullListsOfCivilAndMilitaryPosts) {
    Ints military;
    for (int code = Office::leftGuardGeneral; code <= Office::lastGuardOfficer; ++code) military.push_back(code);
    for (const int army : {Office::firstArmyCommander, Office::secondArmyCommander}) {
        for (int post = 0; post <= 3; ++post) military.push_back(army + post);
    }
    EXPECT_EQ(dns::realljob1(), military);

    Ints civil = dns::realljob00();
    // Nine provinces with 13 posts each add 117 codes to those of realljob00. The offsets 4 and 6
    // to 14 are left out, and the order matters because whole lists are compared.
    for (int province = 1; province <= 9; ++province) {
        for (const int post : {0, 1, 2, 3, 5, 15, 16, 17, 18, 19, 20, 21, 22})
            civil.push_back(dns::governorOf(province) + post);
    }
    EXPECT_EQ(dns::realljob0(), civil);
}

TEST_F(Offices, TheSeniorsOfADepartmentWearTheHigherRobes) {
    const int minister = add({.job = Office::warMinister}).id;
    add({.job = Office::warMinister + 3});
    const int premier = add({.job = Office::premier}).id;
    EXPECT_THAT(dns::rejobtp(Department::war, false, /*withgov=*/false), ElementsAre(minister));
    EXPECT_THAT(dns::rejobtp(Department::war, false, /*withgov=*/true), ElementsAre(minister, premier));
}

TEST_F(Offices, TheDowagerRulesOnATieAndLendsThePlayerHerPower) {
    person& dowager = add({.id = Cast::dowager, .sex = Sex::female, .job = Office::empressDowager});
    dowager.eff = who(Cast::ruler).eff;
    EXPECT_EQ(dns::getkingdomboss(), dowager.id);
    // Now she is stronger outright, so the checks that follow depend on her loyalty to the player,
    // where 69 is too little and 70 suffices.
    ++dowager.eff;
    setloyalty0(dowager, Cast::player, 69);
    EXPECT_FALSE(dns::cancontrlking(true));
    setloyalty0(dowager, Cast::player, 70);
    EXPECT_TRUE(dns::cancontrlking(true));
    // Nothing has changed but the argument: with false, her support does not count.
    EXPECT_FALSE(dns::cancontrlking(false));
}

} // namespace
