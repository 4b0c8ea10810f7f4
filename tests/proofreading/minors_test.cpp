// Children where only a grown-up belongs, and the young princess.
#include <tuple>

#include "chronicle/composer.h"
#include "proofreading/made_up_lines.h"
#include "state/events/action_notices.h"
#include "state/events/household.h"
#include "state/events/party_incidents.h"
#include "state/events/party_notices.h"
#include "state/events/society.h"
#include "state/events/working_life.h"
#include "state/texts.h"
#include "state/vocabulary/cast.h"
#include "state/vocabulary/skills.h"
#include "support/world_fixture.h"

namespace {

using Minors = WorldFixture;

TEST_F(Minors, AChildOfSixOrUnderSlanderedByAGrownUpIsCounted) {
    useLanguage(1);
    const int speaker = add().id, listener = add().id;
    const std::string fault = "all: a child of 6 or under slandered by a grown-up";
    const int child = add({.age = 8}).id;
    // A foe of 6 counts and one of 7 does not. A speaker of 8 is no grown-up, so a foe of 6 passes
    // there.
    const struct { int speaker, foesAge, count; } cases[] = {{speaker, 6, 1}, {speaker, 7, 0}, {child, 6, 0}};
    for (const auto& each : cases) {
        const int foe = add({.age = each.foesAge}).id;
        // The speaker, the listener and the foe stand in cells 5, 7 and 9; the listener is in the
        // record only, as the line names the other two.
        const Ints record{40, 0, -1, Event::speaksIllOfFoe, 0, each.speaker, 0, listener, 0, foe, 0};
        const Segments line{"", Segment::name(each.speaker), " spoke against ", Segment::name(foe)};
        EXPECT_EQ(counted({{record, line}}, fault), each.count) << each.foesAge;
    }
    // Grumbling of a small child's mischief is a child's scene.
    const int foe = add({.age = 5}).id;
    const Ints record{40, 0, -1, Event::speaksIllOfFoe, 0, speaker, 0, listener, 0, foe, 0};
    // The record is laid out like the one that counts above, with a foe still younger at 5, so it
    // is the words of these two texts that make the difference. They are read by key so that the
    // line follows an edit of the texts.
    const Segments grumbles{"",
                            Segment::name(speaker),
                            " " + dns::af["eventt8153_k0"] + " ",
                            Segment::name(listener),
                            " " + dns::af["eventt8154_k0"] + " ",
                            Segment::name(foe)};
    EXPECT_EQ(counted({{record, grumbles}}, fault), 0);
}

TEST_F(Minors, AChildUnderTenIsNoGrownUpsGoodFriend) {
    useLanguage(1);
    const int host = add().id;
    const std::string fault = "all: a child under 10 as a grown-up's good friend";
    // The bound lies between 9 and 10. The record names nobody, so the words before the child's
    // name have to show who the friend is.
    for (const auto& [age, count] : {std::pair{9, 1}, std::pair{10, 0}}) {
        const int child = add({.age = age}).id;
        const Segments line{"", Segment::name(host), " introduced the Princess to a good friend, ",
                            Segment::name(child)};
        EXPECT_EQ(counted({{{40, 0, -1, 99}, line}}, fault), count) << age;
    }
}

TEST_F(Minors, LessonsAreAPupilsAndAGrownStudentsButNoOfficials) {
    useLanguage(1);
    const int pupil = add({.age = 13}).id;
    const std::string fault = "all: lessons said of a grown-up who is no student";
    // The two 22s in the first case are an age and a title code. At 22 the title decides, since
    // the student's passes and the other does not; at 16 that other title passes by age.
    const struct { int age, title, count; } cases[] = {{22, 22, 1}, {22, Office::secondGradeStudent, 0}, {16, 22, 0}};
    for (const auto& each : cases) {
        const int other = add({.age = each.age}).id;
        // A title code stands in the cell just before its person, and the made-up composition
        // takes the title from there.
        const Ints record{40, 0, -1, 529, Office::thirdGradeStudent, pupil, each.title, other, 0};
        const Segments line{"", Segment::name(pupil), " invited ", Segment::name(other),
                            " over to go through their lessons"};
        EXPECT_EQ(counted({{record, line}}, fault), each.count) << each.age << " " << each.title;
    }
}

TEST_F(Minors, TheYoungPrincessIsNeitherDotedOnNorInAGrownUpsDeed) {
    useLanguage(1);
    const int host = add().id;
    const Segments fondly{"", Segment::name(host), " watched fondly while ", Segment::name(Cast::player), " danced"};
    const Segments vintage{"", Segment::name(Cast::player), " went with ", Segment::name(host),
                           " to taste the new vintage"};
    for (const auto& [age, count] : {std::pair{15, 1}, std::pair{18, 0}}) {
        // The same player is made older between the rounds, and each count starts a new
        // proofreader, which observes the age just set.
        who(Cast::player).setAge(age);
        EXPECT_EQ(counted({{{40, 0, -1, 99}, fondly}}, "all: a grown-up fond of the young princess"), count) << age;
        EXPECT_EQ(counted({{{40, 0, -1, 99}, vintage}}, "all: the young princess in a grown-up's deed"), count) << age;
    }
}

TEST_F(Minors, ThePlayersKinGivingAsGuestsIsCountedInTheWordsOfAnyPlace) {
    // The player's mother gives as family; were she told as a guest, in whichever telling her place gave, it counts.
    useLanguage(1);
    const person& mother = add({.age = 40, .sex = Sex::female});
    who(Cast::player).mo = mother.id;
    // One record serves both texts, with the mother in cell 5 and the player in cell 7.
    const Ints record{2, 0, -1, Event::birthdayMoneyForPlayer, 0, mother.id, 0, Cast::player, 100, 0};
    const auto faultsOf = [&](const std::string& text) {
        // The line is a single piece of text with no named segment, so the mother is known from
        // the record and the manner of telling from the words of the two texts joined around x.
        return counted({{record, {text}}}, "all: the player's own kin met as a host to call on");
    };
    EXPECT_EQ(faultsOf(dns::af["eventt30323_7"] + " x " + dns::af["eventt30324_7"] + " 100 taels"), 1);
    EXPECT_EQ(faultsOf(dns::af["eventt30323_k0"] + " x " + dns::af["eventt30324_k0"] + " 100 taels"), 0);
}

TEST_F(Minors, ThePlayersKinAtACallOrAGiftAreNoHostAndNoOtherHousehold) {
    // A call on her mother told as host and guest, a gift to her answered from "that side": counted for her kin, not
    // for a friend, whose call may well be told so.
    const person& mother = add({.age = 40, .sex = Sex::female});
    const person& friendOfHers = add({.age = 40, .sex = Sex::female});
    who(Cast::player).mo = mother.id;
    const auto name = Segment::name;
    // Each language brings its own pair of phrases, one for a call and one for a gift, since the
    // fault lies in the wording and has to be known in both.
    for (const auto& [language, call, gift] :
         {std::tuple{1, ", and host and guest talked happily", ", and the servant came back with thanks"},
          std::tuple{0, "，宾主说说笑笑", "，那边道谢收下"}}) {
        useLanguage(language);
        for (const auto& [visited, count] : {std::pair{mother.id, 1}, std::pair{friendOfHers.id, 0}}) {
            const Segments visit{"", name(Cast::player), " went to see ", name(visited), call};
            const Segments present{"", name(Cast::player), " sent a gift to ", name(visited), gift};
            const Ints visitRecord{40, 0, -1, Event::visitRequestAnswered, 0, visited, 9};
            const Ints giftRecord{40, 0, -1, Event::giftAccepted, 0, Cast::player, 0, visited};
            // Both lines are read as one life and fall under one class, so the mother gives 1 + 1
            // = 2 and the friend 0. A total of 1 would mean that one of the two scenes had gone
            // uncounted.
            EXPECT_EQ(counted({{visitRecord, visit}, {giftRecord, present}},
                              "all: the player's own kin met as a host to call on"),
                      2 * count)
                << language << " " << visited;
        }
    }
}

TEST_F(Minors, AChildIsKeptFromTheWineAnEstatesSaleAndAGrownUpsPart) {
    useLanguage(1);
    // The twin's id lies 3600 above 2000, a distance at which the two ids share a full name, as
    // the case below relies on.
    const int child = add({.age = 15}).id, grownUp = add({.age = 30}).id, twin = add({.id = 2000 + 3600}).id;
    const auto name = Segment::name;
    // One child and one grown-up serve several classes: 15 is too young for the wine, the sale and
    // the charge, and 30 is too old for a debut. In the charges the accuser stands in cell 6 and
    // the other party in cell 8; the last case swaps the two, and a child in cell 8 does not
    // count. The texts eventt5920 and eventt5920_1 tell the same record differently, and of the
    // two only the first counts for a child.
    const Case cases[] = {
        {{"", name(child), " tasted wine"},
         "a child over the wine",
         1,
         {40, 0, -1, Event::sharedPastime, 0, child, 0, grownUp, Skill::wine}},
        {{"", name(grownUp), " tasted wine"},
         "a child over the wine",
         0,
         {40, 0, -1, Event::sharedPastime, 0, grownUp, 0, grownUp, Skill::wine}},
        {{"", name(child), " sold an estate"},
         "child in an estate's sale",
         1,
         {40, 0, -1, Event::sellsEstate, 0, child, 100, 0, grownUp}},
        {{"", name(grownUp), " went about with an elder"},
         "a debut long past youth",
         1,
         {40, 0, -1, Event::accompaniesElder, 0, grownUp}},
        {{"", name(2000), " met ", name(twin)}, "two persons of one full name in a line", 1, {40, 0, -1, 99, 0, 2000}},
        // A young head of a wronged family makes the charge, and the household does the punishing.
        {{"", name(child), " charged x" + dns::af["eventt5920"] + " exiled"},
         "a child in a grown-up's part, in a grown-up's words",
         1,
         {40, 0, -1, Event::wrongAvengedPrivately, 1, 0, child, 0, grownUp}},
        {{"", name(child), " charged x" + dns::af["eventt5920_1"] + " exiled"},
         "a child in a grown-up's part, in a grown-up's words",
         0,
         {40, 0, -1, Event::wrongAvengedPrivately, 1, 0, child, 0, grownUp}},
        {{"", name(grownUp), " charged x" + dns::af["eventt5920"] + " exiled"},
         "a child in a grown-up's part, in a grown-up's words",
         0,
         {40, 0, -1, Event::wrongAvengedPrivately, 1, 0, grownUp, 0, child}},
    };
    expectCounts(cases);
}

/// Strangers who take to each other on an outing are a romantic scene: beside someone under 18 it is a fault, between
/// two grown-ups none.
TEST_F(Minors, ARomanticSceneBesideSomeoneUnderEighteenIsCounted) {
    useLanguage(1);
    const int man = add({.age = 30}).id;
    const std::string fault = "all: a scene with a romantic colour beside someone under 18";
    // 17 and 18 hold the bound, and 12 shows that the class goes on below it.
    for (const auto& [age, count] : {std::pair{17, 1}, std::pair{18, 0}, std::pair{12, 1}}) {
        const int other = add({.age = age, .sex = Sex::female}).id;
        const Reading met{{40, 0, -1, Event::chanceAcquaintance, 0, man, 0, 0, other},
                          {"", Segment::name(man), " took to ", Segment::name(other), " on the outing"}};
        EXPECT_EQ(counted({met}, fault), count) << age;
    }
}

/// An elder sister of nine or under who walks a younger one out with much good advice does a grown-up's deed; one of ten
/// does not.
TEST_F(Minors, AGrownUpsDeedIsCountedUpToItsLastAgeAndNoFurther) {
    useLanguage(1);
    const int younger = add({.age = 4}).id;
    // The bound is taken from the composer's own age for youth, so the test moves with it: with
    // youth at 10, an elder of 9 counts and one of 10 does not.
    const int lastChildAge = chronicle::namedAge("youth") - 1;
    for (const auto& [age, count] : {std::pair{lastChildAge, 1}, std::pair{lastChildAge + 1, 0}, std::pair{6, 1}}) {
        const int elder = add({.age = age, .sex = Sex::female}).id;
        // The elder stands in cell 4, where other records have a title code, and the younger in
        // cell 6.
        const Reading walk{{40, 0, -1, Event::elderGuidesYounger, elder, 0, younger},
                           {"", Segment::name(elder), " " + dns::af["eventt6691"] + " ", Segment::name(younger)}};
        EXPECT_EQ(counted({walk}, "all: a small child in a grown-up's deed"), count) << age;
    }
}

TEST_F(Minors, ASmallChildAdmiresAStarAndNursesTheSickAsAChildDoes) {
    // A child of seven at a banquet may admire the guest who shone, but does not go up to congratulate or ask after
    // the master; a child of nine may sit by a sick sister, but does not nurse her night after night.
    useLanguage(1);
    const int star = add({.age = 30}).id, sister = add({.age = 5, .sex = Sex::female}).id;
    const std::string fault = "all: a small child in a grown-up's deed";
    const auto admires = [&](int admirer, const char* ending) {
        // The type carries 10000 on top, which a line takes off when it reads its record, so the
        // checks meet the plain type.
        return Reading{{40, 0, -1, Event::admiresStarGuest + 10000, 0, admirer, 0, star, 5},
                       {"", Segment::name(admirer), " saw ", Segment::name(star),
                        " outshine everyone at the welcome banquet" + dns::af[ending]}};
    };
    const auto nurses = [&](int elder, const char* words) {
        return Reading{{40, 0, -1, Event::elderNursesSick, elder, 9, sister, 0},
                       {"", Segment::name(elder), " " + dns::af[words] + " younger sister ", Segment::name(sister)}};
    };
    // The two deeds end at different ages: admiring counts at 7 and not at 8, nursing at 9 and not
    // at 10. At 7 and 9 the texts eventt920_c_5 and eventt6680_2 still pass, so the wording
    // decides as well as the age.
    const struct {
        int age;
        bool admiring;
        const char* words;
        int count;
    } cases[] = {
        {7, true, "eventt920_4", 1},   {7, true, "eventt920_5", 1}, {8, true, "eventt920_4", 0},
        {7, true, "eventt920_c_5", 0}, {9, false, "eventt6680", 1}, {10, false, "eventt6680", 0},
        {9, false, "eventt6680_2", 0},
    };
    for (const auto& each : cases) {
        const int child = add({.age = each.age}).id;
        const Reading line = each.admiring ? admires(child, each.words) : nurses(child, each.words);
        EXPECT_EQ(counted({line}, fault), each.count) << each.age << " " << each.words;
    }
}

} // namespace
