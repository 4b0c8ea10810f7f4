#include "chronicle/history.h"

#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "characters/names.h"
#include "characters/titles.h"
#include "chronicle/composer.h"
#include "chronicle/sentence.h"
#include "offices/holders.h"
#include "offices/titles.h"
#include "state/tables.h"
#include "state/texts.h"
#include "state/vocabulary/parties.h"
#include "support/spelt_line.h"
#include "support/world_fixture.h"

namespace {

constexpr int man = 2000, woman = 2001, slot = 40;

/// A record of `type` with these arguments.
Ints recordOf(int type, const Ints& arguments) {
    Ints cells{slot, 0, -1, type};
    cells.insert(cells.end(), arguments.begin(), arguments.end());
    return cells;
}

std::string spelt(const Segments& segments, std::string_view separator) { return ::spelt(segments, separator, slot); }

class ChronicleText : public WorldFixture {
protected:
    ChronicleText() {
        add({.id = man, .job = Office::warMinister});
        add({.id = woman, .sex = Sex::female});
    }
};

/// A dictionary without typography that answers each key with <key>.
class EchoedText : public ChronicleText {
protected:
    EchoedText() {
        useLanguage(0);
        for (const std::string& key : dns::af.keys()) {
            if (!key.starts_with("typography")) dns::af.set(key, "<" + key + ">");
        }
    }

    void expectText(int type, const Ints& arguments, const std::string& expected, bool ispast = false) {
        const std::regex key("<([^>]*)>");
        for (std::sregex_iterator each(expected.begin(), expected.end(), key), end; each != end; ++each) {
            dns::af.set((*each)[1].str(), each->str());
        }
        EXPECT_EQ(spelt(history::re(recordOf(type, arguments), ispast), "|"), expected) << "type " << type;
    }
};

TEST_F(EchoedText, EveryKindOfPiece) {
    add({.id = 91, .job = Office::secondArmyCommander});
    dns::helps.set("dname", "Liang");
    const struct {
        int type;
        Ints arguments;
        std::string segments;
    } cases[] = {
        {12, {91, man, 10134, woman}, "D <job91>|#2000|<eventt120><job13><fjobs4>|#2001"},
        {10012, {91, man, 24, woman}, "D <job91>|#2000|<eventt120><job24>|#2001"},
        {13, {91, man, 0, 0, 2, -1}, "D <job91>|#2000|<eventt130_2_-1>"},
        {13, {91, man, 0, 0, 5}, "D <job91>|#2000|<eventt130_5>"},
        {17, {91, man}, "D <job91>|#2000|<eventt170><job5000>|#1|<eventt171>"},
        {80, {}, "D |<shown5003>#1461|<eventt800>"},
        {81, {91, man, woman, 3}, "D <job91>|#2000|<eventt810><srela12>|#2001|<eventt811>|#2001|<eventt812_3>"},
        {167,
         {91, man, 24, woman, 2},
         "D <job91>|#2000|<eventt1670><job24>|#2001|<eventt1671_2>|#2001|<eventt1672_2_4>"},
        {267, {91, man, 12000}, "D <job91>|#2000|<eventt2670><n1><n10000><n2><n1000><eventt2671>"},
        {26, {91, man, 20}, "D <job91>|#2000|<eventt260><kingdom0><eventt261>"},
        {301, {}, "D <eventt3010>Liang<dname0><eventt3011>"},
        {513, {1, man, woman}, "D <pjob95>|#2000|<eventt5130><pjob90>|#2001|<eventt5131>"},
        {780, {91, man, 24, woman}, "D <eventt7800><job91>|#2000|<，><job24>|#2001|<eventt7801>"},
        {1706,
         {91, man},
         "D <job5000>|#1|<eventt17060><army1><job2000>|#91|<he><job91>|#2000|<eventt17061>|#2000|<eventt17062>"},
        {9993, {4, 500}, "<eventt99930><item4><eventt99931><n5><n100><eventt99932>D<eventt99933>"},
        {9995, {1, man}, "<job91>|#2000|<eventt99950>|#1|<eventt99951>D<eventt99952_1>"},
        {9997, {}, "<noevent2>"},
    };
    for (const auto& each : cases) expectText(each.type, each.arguments, each.segments);
}

TEST_F(EchoedText, PetitionsAndParties) {
    expectText(593, {Offence::murder, 91, man, 24, woman, 37, 1018},
               "D |<job91>|#2000|<applyt01><job24>|#2001|<apply0160><job37>|#1018|<eventt5930>");
    expectText(414, {PetitionKind::official, Offence::bribery, 91, man, 24, woman, 0, 0, LawCourt::ministry},
               "D |<job91>|#2000|<applyt0><job24>|#2001|<apply020>|<eventt4141_1><jobt7><eventt4142_1>");
    expectText(414, {PetitionKind::harem, HaremOffence::poisoning, 91, man, 24, woman, 37, 1018, LawCourt::highCourt},
               "D "
               "|<job91>|#2000|<applyt1><job24>|#2001|<apply100><job37>|#1018|<apply101>|<eventt4141_0><jobt12><"
               "eventt4142_0>");
    expectText(414, {PetitionKind::request, 5, 91, man, 0, woman, 0, 250, LawCourt::ministry},
               "D |<job91>|#2000|<apply351>250<apply352>|#2001|<eventt4141_1><jobt7><eventt4142_1>");
    expectText(414, {PetitionKind::request, 10, 91, man, 0, woman, 0, 250, LawCourt::ministry}, "");
    expectText(9994, {PartyKind::yearEnd}, "D <eventt99940>|<apply220>");
    expectText(9994, {PartyKind::funeral, 91, man}, "D <eventt99940>|<job91>|#2000|<de><apply2110>");
    expectText(9994, {PartyKind::hunt, 91, man}, "D <eventt99940>|<job91>|#2000|<reapply3s1><apply2120>");
    expectText(950, {man, 1, PartyKind::wedding, 1018, man, woman},
               "D <eventt9500>|#2000|<eventt9501>|#2000|<he>|#2001|<de><apply270>|<eventt9504>");
    expectText(9996, {0, PartyKind::newYear},
               "<eventt99960>D<eventt99961>|<eventt1301>|<reapplyholds><apply200>|<eventt99962>");
    expectText(9996, {0, PartyKind::jubilee, man, Cast::ruler},
               "<eventt99960>D<eventt99961>|<job91>|#2000|<reapplyholds><job5003>|#1461|<de><apply280>|<eventt99962>");
}

/// A party reads as what it is at its hour, whether it is where something happened or what the line tells: in the
/// evening a hunt is the supper round the bonfire after it, the host named or not, and in the morning a drinking
/// party is a tea party.
TEST_F(EchoedText, APartyReadsAsWhatItIsAtItsHour) {
    constexpr int companion = 2002;
    add({.id = companion, .sex = Sex::female});
    for (const char* key : {"reapply3s", "reapply3s1", "reapply3s2", "apply260", "apply260_1", "apply2120",
                            "apply2120_1", "apply2120_2", "articlea", "articlethe"})
        dns::af.set(key, std::string("<") + key + ">");
    const int morning = 40, afternoon = 41, evening = 42;
    // A companion kept company at the party, the host at 8; a host held a party; two sat side by side at a party
    // that one of them gave.
    const auto keptCompany = [&](int kind, int host) { return Ints{0, man, kind, 0, host, 0, companion}; };
    const auto held = [&](int kind) { return Ints{kind, 0, man}; };
    const auto satTogether = [&](int kind) { return Ints{0, man, 0, companion, kind, 0, man}; };
    const struct {
        int type;
        Ints arguments;
        int at;
        std::string expected;
    } cases[] = {
        {143, keptCompany(PartyKind::hunt, woman), morning, "|#2001|<reapply3s1><apply2120>|"},
        {143, keptCompany(PartyKind::hunt, woman), evening, "|#2001|<reapply3s2><apply2120_1>|"},
        {143, keptCompany(PartyKind::hunt, man), morning, "|<apply2120>|"},
        {143, keptCompany(PartyKind::hunt, man), evening, "|<apply2120_2>|"},
        {143, keptCompany(PartyKind::revel, woman), morning, "|#2001|<reapply3s><apply260_1>|"},
        {143, keptCompany(PartyKind::revel, woman), afternoon, "|#2001|<reapply3s><apply260>|"},
        {143, keptCompany(PartyKind::revel, man), evening, "|<apply260>|"},
        {130, held(PartyKind::revel), morning, "<articlea><apply260_1>"},
        {130, held(PartyKind::revel), evening, "<articlea><apply260>"},
        {162, satTogether(PartyKind::revel), morning, "<articlethe><apply260_1>"},
        {162, satTogether(PartyKind::hunt), evening, "<articlethe><apply2120_2>"},
        {162, satTogether(PartyKind::hunt), afternoon, "<articlethe><apply2120>"},
    };
    for (const auto& each : cases) {
        Ints record{each.at, 0, -1, each.type};
        record.insert(record.end(), each.arguments.begin(), each.arguments.end());
        EXPECT_THAT(spelt(history::re(record), "|", each.at), testing::HasSubstr(each.expected))
            << "type " << each.type << " at " << each.at;
    }
}

TEST_F(EchoedText, AChargeNeverHasANamelessAccuserOrVictim) {
    expectText(
        414, {PetitionKind::harem, HaremOffence::slander, 0, 0, 24, woman, 0, 0, LawCourt::ministry},
        "D |<applynoaccuser>|<applyt1><job24>|#2001|<apply130><applysomeone>|<eventt4141_2><jobt7><eventt4142_2>");
}

TEST_F(EchoedText, EachPersonGetsTheirOwnTitleAndWord) {
    expectText(11, {91, man, 24, woman}, "D <job91>|#2000|<eventt110><job24>|#2001|<eventt111>");
    expectText(5105, {91, man, 0, 0, 0, 24, woman, 0, 0, 0, 0, -1},
               "D <job24>|#2001|<eventt1050>|<apply200>|<eventt51050_1>");
    expectText(
        2232, {91, woman, 0, 0, 0, 0, Cast::player},
        "D <job5000>|#1|<eventt22320_0><job91>|#2001|<eventt22321_0><stype4><eventt22322_0><stype4><eventt22323_0>");
    expectText(3122, {man, woman}, "D |#2000|<eventt31220>|#2001|<eventt31221>|#2001|<eventt31222>");
    // Whichever of the two the player favours, she has her word with the first.
    for (const int favoured : {0, 1}) {
        expectText(1764, {91, man, 24, woman, 1, favoured},
                   "D <job91>|#2000|<eventt2640_1><job24>|#2001|<eventt17640>|#1|<eventt17641_0>|#2000");
    }
    expectText(1577, {91, man, woman, 0, 2}, "D <job91>|#2000|<eventt774><szi4>|#2001");
    expectText(3068, {91, man, 1, woman}, "D <job91>|#2000|<eventt30680><kingdom1><eventt30681>|#2001|<eventt30682>");
    dns::namel[who(woman).namel] = "Wang";
    expectText(624, {0, 1, 91, man, 24, woman, -1},
               "D "
               "<job0>|#1|<eventt6240><job91>|#2000|<eventt6241>|#2000|<eventt6242>Wang<eventt6243>|#2001|<eventt6244>"
               "Wang<eventt6245>");
    expectText(171, {91, man, Department::academy},
               "D <job91>|#2000|<again0><eventt1710><jobtacademy><eventt1711><eventt1712_2>");
}

TEST_F(EchoedText, ThePastLifeHasItsOwnPersons) {
    dns::persons_past.create(man).setSex(Sex::female);
    expectText(81, {91, 1, man, 0}, "D <job91>|#1|<eventt810><srela12>|#2000|<eventt811>|#2000|<eventt812_0>",
               /*ispast=*/true);
    const Ints granted = recordOf(248, {Office::ruler, Cast::ruler, 0, woman, Office::countyPrincess});
    for (const char* key : {"eventt2480", "eventt2481"}) dns::af.set(key, "");
    EXPECT_FALSE(history::re(granted).empty());
    EXPECT_TRUE(history::re(granted, /*ispast=*/true).empty());
}

TEST_F(EchoedText, NothingIsReadBeyondARecordsEnd) {
    expectText(7, {91, man, 3}, "D <job91>|#2000|<eventt70><eventt71_3>");
    expectText(7, {91, man}, "D <job91>|#2000|<eventt70><eventt71_0>");
    expectText(337, {man, woman}, "D <eventt3370>|#2000|<，>|#2001");
    expectText(506, {91, man, 24, woman}, "D <eventt5060>| <job91>|#2000| <job24>|#2001");
    EXPECT_EQ(history::re(recordOf(337, Ints(std::vector(40, man)))).size(), 54U);
    EXPECT_TRUE(history::re(Ints{slot, 0, -1}).empty());
}

TEST_F(EchoedText, SomeRecordsHaveNoText) {
    for (const int type : {-1, 269, 1504, 9990, 20012}) expectText(type, {91, man, 24, woman}, "");
    expectText(23, {91, man, 24, woman, 2}, "");
    EXPECT_TRUE(swallowedFailures().empty());

    expectText(9995, {1, 777}, "");
    dns::af.remove("eventt120");
    expectText(12, {91, man, 24, woman}, "");
    EXPECT_EQ(swallowedFailures().size(), 2U);
}

TEST_F(ChronicleText, EnglishGetsItsBlanksCapitalsAndConjunctions) {
    add({.id = 91, .job = Office::secondArmyCommander});
    const struct {
        int type;
        Ints arguments;
        std::vector<std::string> lines;
        std::string sentence;
    } cases[] = {
        {11, {0, man, 91, woman}, {"met", ", and bowed"}, "D #2000 met Minister of War #2001, and bowed"},
        {22, {0, man}, {"a fire drove", "'s guests out"}, "D A fire drove #2000's guests out"},
        {267, {0, man, 1234567}, {"paid", "taels"}, "D #2000 paid 1,234,567 taels"},
        {83,
         {0, man, 0, woman, slot},
         {", hoping for the goodwill of", ", arranged a feast for ten days hence"},
         "D #2000, hoping for the goodwill of #2001, arranged a feast for ten days hence"},
        {780, {0, man, 0, woman}, {"far from", "forgot"}, "D Far from #2000, #2001 forgot"},
        {1706,
         {0, man},
         {"warned", "that", "lied"},
         "D Princess Royal #1 warned Western Army Commander #91 and #2000 that #2000 lied"},
        {9994, {PartyKind::newYear}, {"off to"}, "D Off to the Lantern Fair"},
        {9994, {PartyKind::poetry, 0, man}, {"off to"}, "D Off to #2000's poetry gathering"},
        {9996,
         {0, PartyKind::poetry, woman},
         {"on", ",", "for all"},
         "On D, #2001 is holding a poetry gathering for all"},
    };
    for (const auto& each : cases) {
        for (int line = 0; line < std::ssize(each.lines); ++line)
            dns::af.set(keyOf("eventt", each.type, line), each.lines[line]);
        EXPECT_EQ(spelt(history::re(recordOf(each.type, each.arguments)), ""), each.sentence);
    }
}

} // namespace

TEST_F(ChronicleText, AnEnglishLineOfTheChronicleLeavesPronounsToThePronounPieces) {
    // A fixed fragment cannot know whom it will stand beside, so "him" and "her" come from the person's sex.
    const std::regex pronoun(R"(\b(he|she|his|her|hers|him|himself|herself)\b)", std::regex::icase);
    useLanguage(1);
    for (const auto& [key, text] : dns::af) {
        if (key.starts_with("eventt")) {
            EXPECT_FALSE(std::regex_search(text, pronoun)) << key << ": " << text;
        }
    }
}

// The brush face sets an ellipsis in the middle of the line, as Chinese has it: in English it reads as "···", so the
// English texts write three full stops. A title of the Princess Royal is written with capitals, as the feed has it.
TEST_F(ChronicleText, EnglishTextsKeepEnglishTypography) {
    useLanguage(1);
    for (const auto& [key, text] : dns::af) {
        EXPECT_THAT(text, testing::Not(testing::HasSubstr("…"))) << key;
        EXPECT_THAT(text, testing::Not(testing::HasSubstr("princess royal"))) << key;
    }
}

TEST_F(ChronicleText, ARomanceAtAChildsPartyDoesNotNameTheChild) {
    person& presider = add({.id = 2002});
    const auto namesPresider = [&](int type, int age, int year) {
        presider.setAge(age);
        setDate(year, 6, 1);
        const Segments line = history::re(recordOf(type, {0, man, 0, woman, PartyKind::hairpinRite, 0, presider.id}));
        EXPECT_FALSE(line.empty());
        return std::ranges::any_of(line, [&](const Segment& segment) { return segment.person == presider.id; });
    };
    EXPECT_FALSE(namesPresider(atParty(Event::partyTryst), 15, 1));
    EXPECT_FALSE(namesPresider(Event::partyTryst, 24, 10)) << "nor when read after she has grown up";
    EXPECT_TRUE(namesPresider(Event::partyTryst, 30, 10));
}

TEST_F(ChronicleText, AHostWhoIsNamedAlreadyIsNotNamedAgainForTheOccasion) {
    add({.id = 2002});
    const auto timesNamed = [&](int language, int host, int id) {
        useLanguage(language);
        const Segments line =
            history::re(recordOf(Event::meetsStranger, {0, man, PartyKind::poetry, 0, host, 0, woman}));
        EXPECT_FALSE(line.empty());
        return std::ranges::count_if(line, [&](const Segment& segment) { return segment.person == id; });
    };
    for (const int language : {0, 1}) {
        EXPECT_EQ(timesNamed(language, man, man), 1) << "the guest who gave the party, language " << language;
        EXPECT_EQ(timesNamed(language, 2002, 2002), 1) << "another host, language " << language;
        EXPECT_EQ(timesNamed(language, 2002, man), 1);
    }
}

TEST_F(ChronicleText, AChildOfATradeIsStyledAsItsChild) {
    person& child = add({.id = 2002, .sex = Sex::female, .job = Office::merchant});
    person& servant = add({.id = 2003, .job = Office::servant});
    const struct {
        int merchantAge, servantAge;
        std::string sentence;
    } cases[] = {
        {5, 8, "D #2002, the merchant's daughter, met #2003, the servant's son, and bowed"},
        {15, 12, "D #2002, the merchant's daughter, met the page #2003, and bowed"},
        {16, 30, "D The merchant #2002 met the servant #2003, and bowed"},
    };
    useLanguage(1);
    dns::af.set("eventt110", "met");
    dns::af.set("eventt111", ", and bowed");
    for (const auto& each : cases) {
        child.setAge(each.merchantAge);
        servant.setAge(each.servantAge);
        const Segments line = history::re(recordOf(11, {Office::merchant, child.id, Office::servant, servant.id}));
        EXPECT_EQ(spelt(line, ""), each.sentence);
    }
}

TEST_F(ChronicleText, ARelativeWhoBearsATitleOfSomeoneNamedIsNamedByTheRelation) {
    person& stranger = add();
    wed(who(man), who(woman));
    const int minister = Office::warMinister, ministersWife = 10000 + 10 * Office::warMinister;
    // "Merchant's son" is his father's calling worn as a son, so beside the father it reads as "son", and once the
    // father is named by the relation the son needs no title; a page in service wears his own title. A title borrowed
    // from someone named later by the relation goes: "the Minister's wife met husband Li Wei" makes him a stranger.
    person& father = add({.age = 40, .job = Office::merchant});
    person& son = add({.age = 6, .job = Office::merchant, .fa = father.id});
    person& servant = add({.age = 40, .job = Office::servant});
    person& page = add({.age = 13, .job = Office::servant, .fa = servant.id});
    const int merchant = Office::merchant, serving = Office::servant;
    // Two relatives who borrow the one title: the second is named by what they are to the first; a second who is no
    // kin goes by the name alone, since the one title would make them kin.
    const int ministersFather = ministersWife + 1, ministersSon = ministersWife + 3,
              ministersDaughter = ministersWife + 4;
    person& daughter = add({.age = 12, .sex = Sex::female, .fa = man, .mo = woman});
    person& boy = add({.age = 10, .fa = man, .mo = woman});
    person& otherBoy = add({.age = 10});
    person& grandfather = add({.age = 70});
    person& grandmother = add({.age = 66, .sex = Sex::female});
    wed(grandfather, grandmother);
    grandfather.marryyear = grandmother.marryyear = 45;
    who(man).fa = grandfather.id;
    who(man).mo = grandmother.id;
    const int ministersMother = ministersWife + 2;
    const struct {
        Ints arguments;
        std::string english, chinese;
    } cases[] = {
        {{minister, man, ministersWife, woman},
         "D Minister of War #2000 met his wife, #2001, and bowed",
         "D 兵部尚书|#2000|met其妻|#2001|, and bowed"},
        {{ministersWife, woman, minister, man},
         "D #2001 met her husband, #2000, and bowed",
         "D |#2001|met其夫|#2000|, and bowed"},
        {{ministersWife, woman, 0, stranger.id},
         "D #2001, wife of the Minister of War, met #2002, and bowed",
         "D 兵部尚书之妻|#2001|met|#2002|, and bowed"},
        {{merchant, father.id, merchant, son.id},
         keyOf("D The merchant #", father.id, " met his son, #", son.id, ", and bowed"),
         keyOf("D 商贾|#", father.id, "|met其子|#", son.id, "|, and bowed")},
        {{merchant, son.id, merchant, father.id},
         keyOf("D #", son.id, " met his father, #", father.id, ", and bowed"),
         keyOf("D |#", son.id, "|met其父|#", father.id, "|, and bowed")},
        {{serving, servant.id, serving, page.id},
         keyOf("D The servant #", servant.id, " met the page #", page.id, ", and bowed"),
         keyOf("D 侍从|#", servant.id, "|met小厮|#", page.id, "|, and bowed")},
        {{ministersDaughter, daughter.id, ministersSon, boy.id},
         keyOf("D #", daughter.id, ", daughter of the Minister of War, met her younger brother, #", boy.id,
               ", and bowed"),
         keyOf("D 兵部尚书之女|#", daughter.id, "|met弟弟|#", boy.id, "|, and bowed")},
        {{ministersFather, grandfather.id, ministersMother, grandmother.id},
         keyOf("D #", grandfather.id, ", father of the Minister of War, met his wife, #", grandmother.id,
               ", and bowed"),
         keyOf("D 兵部尚书之父|#", grandfather.id, "|met妻子|#", grandmother.id, "|, and bowed")},
        {{ministersDaughter, daughter.id, ministersSon, otherBoy.id},
         keyOf("D #", daughter.id, ", daughter of the Minister of War, met #", otherBoy.id, ", and bowed"),
         keyOf("D 兵部尚书之女|#", daughter.id, "|met|#", otherBoy.id, "|, and bowed")},
    };
    for (const auto& each : cases) {
        for (const int language : {1, 0}) {
            useLanguage(language);
            dns::af.set("eventt110", "met");
            dns::af.set("eventt111", ", and bowed");
            EXPECT_EQ(spelt(history::re(recordOf(11, each.arguments)), language == 1 ? "" : "|"),
                      language == 1 ? each.english : each.chinese);
        }
    }
}

TEST_F(ChronicleText, AKinWordIsTiedToTheRelativeItBelongsTo) {
    // A bare kin word reads as the subject's relative: "X vouched to the Minister for wife Y" makes Y the wife of X.
    // The relative of someone named later is "his wife" where that is plain, or else keeps the title. Chinese 其
    // would point back to the one named last and as well to the one the line began with, so it says whose by name.
    wed(who(man), who(woman));
    const int minister = Office::warMinister, ministersWife = 10000 + 10 * Office::warMinister;
    const int ministersSon = ministersWife + 3, ministersDaughter = ministersWife + 4;
    person& daughter = add({.age = 20, .sex = Sex::female, .fa = man, .mo = woman});
    person& son = add({.age = 16, .fa = man, .mo = woman});
    person& stranger = add({.age = 40});
    person& lady = add({.age = 40, .sex = Sex::female});
    useLanguage(0);
    const std::string husband = dns::rename(man), sister = dns::rename(daughter.id);
    const struct {
        Ints arguments;
        std::string english, chinese;
    } cases[] = {
        {{0, lady.id, minister, man, ministersWife, woman},
         keyOf("D #", lady.id, " vouched to Minister of War #2000 for his wife, #2001"),
         keyOf("D |#", lady.id, "|向兵部尚书|#2000|担保", husband, "之妻|#2001|")},
        {{0, stranger.id, minister, man, ministersWife, woman},
         keyOf("D #", stranger.id, " vouched to Minister of War #2000 for #2001, wife of the Minister of War"),
         keyOf("D |#", stranger.id, "|向兵部尚书|#2000|担保", husband, "之妻|#2001|")},
        {{0, stranger.id, ministersDaughter, daughter.id, ministersSon, son.id},
         keyOf("D #", stranger.id, " vouched to #", daughter.id, ", daughter of the Minister of War,",
               " for her younger brother, #", son.id),
         keyOf("D |#", stranger.id, "|向兵部尚书之女|#", daughter.id, "|担保", sister, "之弟|#", son.id, "|")},
        {{minister, man, 0, stranger.id, ministersDaughter, daughter.id},
         keyOf("D Minister of War #2000 vouched to #", stranger.id, " for his daughter, #", daughter.id),
         keyOf("D 兵部尚书|#2000|向|#", stranger.id, "|担保自己的女儿|#", daughter.id, "|")},
    };
    for (const auto& each : cases) {
        Ints arguments = each.arguments;
        arguments.push_back(1);
        for (const int language : {1, 0}) {
            useLanguage(language);
            dns::af.set("eventt8140_1", language == 1 ? "vouched to" : "向");
            dns::af.set("eventt8141_1", language == 1 ? "for" : "担保");
            dns::af.set("eventt8142_1", "");
            // How a letter that comes again ends is not what this looks at.
            for (const int turn : {0, 1, 2}) dns::af.set(keyOf("eventt8147_", turn), "");
            EXPECT_EQ(spelt(history::re(recordOf(814, arguments)), language == 1 ? "" : "|"),
                      language == 1 ? each.english : each.chinese);
        }
    }
}

TEST_F(ChronicleText, ASpousesWordHoldsOnlyForAMarriageOfTheRecordsDate) {
    // The chronicle is read long after: a line from before a wedding must not turn the lovers into husband and wife.
    const int minister = Office::warMinister, rector = Office::ritesMinister;
    const int ministersWife = 10000 + 10 * minister, rectorsWife = 10000 + 10 * rector;
    setDate(3, 6, 1);
    const struct {
        Ints arguments;
        int yearsWed;
        bool betrothed;
        std::string english;
    } cases[] = {
        // Her title then was lent by a husband of another office, so the minister was not he.
        {{minister, man, rectorsWife, woman},
         10,
         false,
         "D Minister of War #2000 met #2001, wife of the Minister of Rites, and bowed"},
        {{rectorsWife, woman, minister, man},
         10,
         false,
         "D #2001, wife of the Minister of Rites, met Minister of War #2000, and bowed"},
        // Her title then was his.
        {{minister, man, ministersWife, woman}, 0, false, "D Minister of War #2000 met his wife, #2001, and bowed"},
        // The player's husband, by the years they have been wed: before the wedding's year, in it, and after.
        {{0, Cast::player, minister, man}, 3, false, keyOf("D #", Cast::player, " met her husband, #2000, and bowed")},
        {{0, Cast::player, minister, man},
         2,
         false,
         keyOf("D #", Cast::player, " met Minister of War #2000, and bowed")},
        {{0, Cast::player, minister, man},
         1,
         false,
         keyOf("D #", Cast::player, " met Minister of War #2000, and bowed")},
        // Only betrothed, he is not her husband yet.
        {{0, Cast::player, minister, man},
         0,
         true,
         keyOf("D #", Cast::player, " met Minister of War #2000, and bowed")},
    };
    useLanguage(1);
    dns::af.set("eventt110", "met");
    dns::af.set("eventt111", ", and bowed");
    for (const auto& each : cases) {
        const int wife = each.arguments[1] == man ? woman : each.arguments[1];
        wed(who(man), who(wife));
        who(man).marryyear = who(wife).marryyear = each.yearsWed;
        who(man).waitm = who(wife).waitm = each.betrothed ? dns::time() + 100 : 0;
        EXPECT_EQ(spelt(history::re(recordOf(11, each.arguments)), ""), each.english) << each.yearsWed;
    }
}

TEST_F(ChronicleText, HerHusbandBesideHerIsTheConsortAloneAndElsewhereHerConsort) {
    // His title names her; in a line that names her too, before him or after, he is the consort alone.
    person& stranger = add();
    who(man).setJob(Office::royalConsort);
    wed(who(man), who(Cast::player));
    useLanguage(0);
    dns::af.set("eventt110", "met");
    dns::af.set("eventt111", ", and bowed");
    const std::string consort = dns::rejobints(Office::royalConsort), shortly = dns::af["shorttitle5007"];
    ASSERT_NE(consort, shortly);
    const auto opening = [&](const Ints& arguments) {
        const std::string line = spelt(history::re(recordOf(11, arguments)), "|");
        return line.substr(0, line.find("|#2000|"));
    };
    EXPECT_EQ(opening({Office::royalConsort, man, 0, Cast::player}), "D " + shortly);
    EXPECT_EQ(opening({Office::royalConsort, man, 0, stranger.id}), "D " + consort);
}

TEST_F(ChronicleText, WhatHappenedBeforeTheGameBearsNoDateOfIt) {
    for (const int language : {0, 1}) {
        useLanguage(language);
        Ints record = recordOf(11, {0, man, 0, woman});
        record[RecordCell::time] = 0;
        const Segments line = history::re(record);
        ASSERT_FALSE(line.empty());
        EXPECT_TRUE(line.front().text.starts_with(dns::af["beforethegame"])) << line.front().text;
        EXPECT_EQ(line.front().text.find(dns::getyear(0)), std::string::npos);
    }
}

TEST_F(ChronicleText, TheBackstoryOpeningRunsOnIntoItsSentenceWhereADateStartsOne) {
    useLanguage(1);
    const auto opened = [](bool byDate, std::string_view words) {
        chronicle::Sentence sentence;
        if (byDate) {
            sentence.date("Yongan 1, 1/1, evening ");
        } else {
            sentence.opening(dns::af["beforethegame"]);
        }
        return sentence.text(words).segments().front().text;
    };
    EXPECT_EQ(opened(false, "with no one to host"), "Before these annals, with no one to host");
    EXPECT_EQ(opened(false, "the Minister's wife"), "Before these annals, the Minister's wife");
    EXPECT_EQ(opened(true, "with no one to host"), "Yongan 1, 1/1, evening With no one to host");
}

TEST_F(ChronicleText, ANameEndingInTheWordForAndTakesTheOtherWord) {
    useLanguage(0);
    const auto joined = [](std::string name, std::string_view after) {
        chronicle::Sentence sentence;
        sentence.names = [name](int /*id*/) { return name; };
        sentence.name(man).text(after);
        return sentence.segments().back().text;
    };
    EXPECT_EQ(joined("宋清和", "和妻"), "与妻");
    EXPECT_EQ(joined("宋清远", "和妻"), "和妻");
    EXPECT_EQ(joined("宋清和", "在和"), "在和");
}

TEST_F(ChronicleText, ThePlayersMotherIsMetAsHerMother) {
    person& mother = add({.age = 50, .sex = Sex::female, .job = Office::warMinister});
    who(Cast::player).mo = mother.id;
    dns::af.set("eventt110", "met");
    dns::af.set("eventt111", ", and bowed");
    EXPECT_EQ(spelt(history::re(recordOf(11, {0, Cast::player, Office::warMinister, mother.id})), ""),
              keyOf("D #", Cast::player, " met her mother, #", mother.id, ", and bowed"));
    EXPECT_EQ(spelt(history::re(recordOf(11, {Office::warMinister, mother.id, 0, Cast::player})), ""),
              keyOf("D Minister of War #", mother.id, " met her daughter, #", Cast::player, ", and bowed"))
        << "named first, she keeps her title, and the player is named as her daughter";
}

TEST_F(ChronicleText, TheReigningRulerIsNeverNamedBare) {
    const int ruler = dns::kingid();
    ASSERT_GE(ruler, 1);
    const std::string title = rejobints(who(ruler));
    ASSERT_FALSE(title.empty());
    dns::af.set("eventt110", "met");
    dns::af.set("eventt111", ", and bowed");
    const auto line = [&](int slot, const Ints& arguments) {
        Ints record = recordOf(11, arguments);
        record[RecordCell::time] = slot;
        return spelt(history::re(record), "");
    };
    EXPECT_EQ(line(slot, {0, ruler, 0, woman}), keyOf("D ", title, " #", ruler, " met #2001, and bowed"));
    EXPECT_EQ(line(slot, {0, woman, 0, ruler}), keyOf("D #2001 met ", title, " #", ruler, ", and bowed"));
    dns::af.set("eventt110", "met the " + title);
    EXPECT_EQ(line(slot, {0, woman, 0, ruler}), keyOf("D #2001 met the ", title, " #", ruler, ", and bowed"));
    dns::af.set("eventt110", "met");
    EXPECT_EQ(line(0, {0, ruler, 0, woman}).find(title), std::string::npos) << "before he may have reigned";
}

TEST_F(ChronicleText, AWidowBeforeTheGameBearsNoWidowsTitle) {
    dns::af.set("eventt110", "met");
    dns::af.set("eventt111", ", and bowed");
    const std::string dowager = dns::rejobints(Office::empressDowager);
    for (const int time : {0, slot}) {
        Ints record = recordOf(11, {Office::empressDowager, woman, 0, man});
        record[RecordCell::time] = time;
        EXPECT_EQ(spelt(history::re(record), "").find(dowager) != std::string::npos, time == slot) << time;
    }
}

TEST_F(ChronicleText, AfterTwoPersonsTheRelativeIsSaidToBeWhose) {
    // 自己 binds to the subject, and after "甲和乙" that is both of them, as 其 may be either: the relative is said to
    // be whose by name, whichever of the two it belongs to.
    person& stranger = add({.age = 40});
    wed(who(man), who(woman));
    const int minister = Office::warMinister, ministersWife = 10000 + 10 * Office::warMinister;
    useLanguage(0);
    const auto seated = [&](int first, int second) {
        const Ints record = recordOf(162, {first == man ? minister : 0, first, second == man ? minister : 0, second,
                                           PartyKind::welcome, ministersWife, woman});
        return spelt(history::re(record), "|");
    };
    for (const auto& [first, second] : {std::pair{man, stranger.id}, std::pair{stranger.id, man}}) {
        EXPECT_THAT(seated(first, second), testing::HasSubstr(keyOf("|", dns::rename(man), "之妻|#2001|")));
    }
}

TEST_F(ChronicleText, AKinWordIsNeverRelativeToAHostNamedOnlyAtTheParty) {
    // "X, at the Minister's flower viewing, met wife Y" reads as X's wife: the host named in the party's phrase lends
    // no kin word to the line, and his wife keeps the title she has from him. Named as the subject he does; Chinese
    // then says whose, since 其 would point to the host named last.
    person& guest = add({.age = 40});
    wed(who(man), who(woman));
    const int minister = Office::warMinister, ministersWife = 10000 + 10 * Office::warMinister;
    const struct {
        int subject, host;
        std::string english, chinese;
    } cases[] = {
        {guest.id, man, "met #2001, wife of the Minister of War", "兵部尚书之妻|#2001"},
        {man, guest.id, "met his wife, #2001", "自己的妻子|#2001"},
    };
    for (const auto& each : cases) {
        const Ints record = recordOf(166, {each.subject == man ? minister : 0, each.subject, PartyKind::flowerViewing,
                                           each.host == man ? minister : 0, each.host, ministersWife, woman});
        for (const int language : {1, 0}) {
            useLanguage(language);
            for (int turn = 0; turn < 6; ++turn) dns::af.set("eventt1660_" + std::to_string(turn), "met");
            const std::string line = spelt(history::re(record), language == 1 ? "" : "|");
            EXPECT_NE(line.find(language == 1 ? each.english : each.chinese), std::string::npos) << line;
        }
    }
}

TEST_F(ChronicleText, AGrownUpSpeaksToAChildAsToAChild) {
    // Lobbying and slander are for a grown-up's ear: a child under 12 is told whom to copy or to keep clear of, and
    // the court's ways are told to the young rather than weighed with them behind closed doors. A child is taken along
    // to the sick and to a birthday, and as chief mourner walks behind the bier while the grown-ups see to the rites.
    // A small child is taken round the fair, keeps a friend's memory in a child's way, and is in bed by nightfall.
    useLanguage(1);
    person& young = add({.id = 2003, .sex = Sex::female});
    const struct {
        int type;
        Ints arguments;
        int lastChildAge;
        std::string grownUpsWords;
        /// Where the grown-up's words are told in turn, the child's words are looked for instead.
        std::string childsWords = "";
    } cases[] = {
        {Event::speaksUpForFriend, {0, man, 0, young.id, 0, woman, 0}, 11, "", "eventt8141_0_2"},
        {Event::speaksUpForFriend, {0, man, 0, young.id, 0, woman, 1}, 11, "eventt8141_1"},
        {Event::speaksIllOfFoe, {0, man, 0, young.id, 0, woman, 0}, 11, "", "eventt8151_0_2"},
        {Event::speaksIllOfFoe, {0, man, 0, young.id, 0, woman, 1}, 11, "eventt8151_1"},
        {Event::lessonFromElder, {0, young.id, 0, man, Skill::intrigue, 18, 0}, 15, "eventt491_12"},
        {Event::callsOnSickFriend, {0, young.id, 0, man, 0}, 11, "eventt6670"},
        {Event::visitsSickbed, {0, young.id, 0, man, 0}, 11, "eventt1210"},
        {Event::birthdayPresent, {0, young.id, 0, man, 0, 0}, 11, "eventt31491_0"},
        {Event::partyHeld, {PartyKind::funeral, 0, young.id, 0, man}, 11, "eventt1307"},
        {Event::drawnTogetherAtParty, {0, young.id, 0, man, 0, 0, 4}, 9, "eventt9231_4"},
        {Event::epilogueFriendMourns, {young.id}, 11, "", "eventt32201_c0"},
        {Event::visitRequestAnswered, {0, young.id, 7}, 11, "", "eventt02_7_cf"},
    };
    for (const auto& each : cases) {
        const auto line = [&](int age) {
            young.setAge(age);
            return spelt(history::re(recordOf(each.type, each.arguments)), " ");
        };
        const std::string childs = line(each.lastChildAge), grownUps = line(each.lastChildAge + 1);
        if (each.childsWords.empty()) {
            const std::string& words = dns::af[each.grownUpsWords];
            EXPECT_THAT(grownUps, testing::HasSubstr(words));
            EXPECT_THAT(childs, testing::Not(testing::HasSubstr(words)));
        } else {
            const std::string& words = dns::af[each.childsWords];
            EXPECT_THAT(childs, testing::HasSubstr(words));
            EXPECT_THAT(grownUps, testing::Not(testing::HasSubstr(words)));
        }
        EXPECT_THAT(childs, testing::HasSubstr("#2003")) << childs;
    }
}

TEST_F(ChronicleText, ASmallChildDoesNoGrownUpsDeed) {
    // Up to the age in the table a child is told in a child's words: out to play rather than a walk full of good
    // advice, a keepsake brought or a robe helped with rather than sewn, a scolding in the grown-ups' manner, a
    // tantrum rather than a slammed door, a drawing sent rather than a letter about a grown-up of another house; a
    // host who plays, clings or hides rather than talks, and a child under twelve brought over with the family
    // rather than called on; a child met in the town out with the family; a watcher rather than a connoisseur; a
    // devoted friend who shares her sweets; a playmate kept waiting, mud cakes and cooking at play; and a baby at the
    // fair carried in arms; a friend's day kept without wine until sixteen, a small child remembering as a child
    // does, and a baby too small to understand that anyone is gone.
    person& young = add({.id = 2003, .sex = Sex::female});
    const struct {
        int type;
        Ints arguments;
        int lastChildAge;
        std::string grownUpsWords, childsWords;
    } cases[] = {
        {Event::elderGuidesYounger, {young.id, 2, man}, chronicle::namedAge("youth") - 1, "eventt6691", "eventt6691_c"},
        {Event::elderMakesKeepsake, {young.id, 2, man, 4}, 9, "eventt6700", "eventt6700_s"},
        {Event::elderMakesKeepsake, {young.id, 2, man, 2}, 6, "eventt6700", "eventt6700_c"},
        {Event::elderScolds, {young.id, 2, man, 1}, 9, "eventt6710", "eventt6710_c"},
        {Event::defiesParent, {0, young.id, man}, 9, "eventt8091", "eventt8091_c"},
        {Event::speaksUpForFriend, {0, young.id, 0, man, 0, woman, 1}, 9, "eventt8141_1_1", "eventt8141_cl"},
        {Event::speaksIllOfFoe, {0, young.id, 0, man, 0, woman, 1}, 9, "eventt8150_1_y", "eventt8151_cl"},
        {Event::visitRequestAnswered, {0, young.id, 8, 0, Skill::chess}, 7, "", "eventt02_8_c0"},
        {Event::visitRequestAnswered, {0, young.id, 9}, 7, "", "eventt02_9_c0"},
        {Event::visitRequestAnswered, {0, young.id, 11}, 7, "", "eventt02_11_c0"},
        {Event::visitRequestAnswered, {0, young.id, 8, 0, Skill::chess}, 11, "eventt02_8", "eventt02_8_y0"},
        {Event::visitRequestAnswered, {0, young.id, 9}, 11, "eventt02_9_", "eventt02_9_y0"},
        {Event::visitRequestAnswered, {0, young.id, 11}, 11, "eventt02_11_", "eventt02_11_y0"},
        {Event::firstMeeting, {7, 0, young.id}, 7, "eventt2630_7", "eventt2630_7_c"},
        {Event::hobbyWinsStranger, {0, young.id, 2}, 7, "eventt32651_2", "eventt32651_c"},
        {Event::devotedFriendAttends, {0, young.id, 1}, 7, "eventt33331_1", "eventt33331_c"},
        {Event::everydayMeeting, {0, young.id, 0, man, 2}, 7, "eventt5291_2", "eventt5291_2_c"},
        {Event::everydayMeeting, {0, young.id, 0, man, 15}, 6, "eventt5290_15", "eventt5290_15_c"},
        {Event::sharedPastime, {0, young.id, 0, man, Skill::cooking}, 6, "eventt5301_11", "eventt5301_11_c"},
        {Event::drawnTogetherAtParty, {0, man, 0, young.id, 0, 0, 4}, 3, "", "eventt9233_c"},
        {Event::epilogueFriendDrinks, {young.id}, 15, "eventt32191_0", "eventt32191_y0"},
        {Event::epilogueFriendDrinks, {young.id}, 7, "eventt32191_y0", "eventt32201_c0"},
        {Event::epilogueFriendDrinks, {young.id}, 2, "", "eventt32201_i0"},
        {Event::epilogueFriendMourns, {young.id}, 2, "", "eventt32201_i0"},
    };
    useLanguage(1);
    // A key may have a second telling beside it, taken in turn (key_1): the line holds one of the two.
    const auto toldIn = [](const std::string& line, const std::string& key) {
        const std::string second = key + "_1";
        const bool takesTurns = dns::af.contains(second) && line.find(dns::af[second]) != std::string::npos;
        return dns::af[takesTurns ? second : key];
    };
    for (const auto& each : cases) {
        const auto line = [&](int age) {
            young.setAge(age);
            return spelt(history::re(recordOf(each.type, each.arguments)), " ");
        };
        const std::string older = line(each.lastChildAge + 1), childs = line(each.lastChildAge);
        const std::string childsWords = toldIn(childs, each.childsWords);
        EXPECT_THAT(childs, testing::HasSubstr(childsWords)) << each.type;
        EXPECT_THAT(older, testing::Not(testing::HasSubstr(childsWords))) << older;
        if (each.grownUpsWords.empty()) continue;
        // A stem ending in "_" names tellings taken in turn: the line holds one of them.
        std::string grownUpsWords;
        if (!each.grownUpsWords.ends_with('_')) grownUpsWords = toldIn(older, each.grownUpsWords);
        for (int turn = 0; each.grownUpsWords.ends_with('_'); ++turn) {
            const std::string key = each.grownUpsWords + std::to_string(turn);
            if (!dns::af.contains(key)) break;
            if (older.find(dns::af[key]) != std::string::npos) grownUpsWords = dns::af[key];
        }
        ASSERT_FALSE(grownUpsWords.empty()) << older;
        EXPECT_THAT(older, testing::HasSubstr(grownUpsWords)) << each.type;
        EXPECT_THAT(childs, testing::Not(testing::HasSubstr(grownUpsWords))) << childs;
    }
}

TEST_F(ChronicleText, ThePlayerGoesToSeeHerOwnKinAndIsNeverTheirCaller) {
    // A parent is not a host who cannot receive her, introduces her to guests or sends her an invitation, and gives
    // for her hairpin day as family rather than as a caller bringing a present.
    useLanguage(1);
    const struct {
        int type;
        Ints arguments;
        std::string callersWords;
        /// The parent who is the host; a man not of her kin is sent for, so a call is shown on a lady.
        int host = man;
    } cases[] = {
        {Event::visitRequestAnswered, {0, woman, 7}, "eventt01_7", woman},
        {Event::visitRequestAnswered, {0, woman, 9}, "eventt01_9", woman},
        {Event::playerMeetsPair, {0, woman, 0, man, 3}, "eventt12_3", woman},
        {Event::visitFindsBusy, {0, Cast::player, 0, woman}, "eventt30550", woman},
        {Event::playerAttendsParty, {0, Cast::player, PartyKind::poetry, 0, man}, "eventt30640"},
        {Event::visitRequestAnswered, {0, woman, 0, 0, PartyKind::poetry}, "eventt01_0", woman},
        {Event::birthdayMoneyForPlayer, {0, man, 0, Cast::player, 400, 0}, "eventt30323_0"},
    };
    for (const auto& each : cases) {
        const std::string& words = dns::af[each.callersWords];
        const auto line = [&] { return spelt(history::re(recordOf(each.type, each.arguments)), " "); };
        who(Cast::player).mo = -1;
        EXPECT_THAT(line(), testing::HasSubstr(words));
        who(Cast::player).mo = each.host;
        EXPECT_THAT(line(), testing::Not(testing::HasSubstr(words))) << line();
    }
}

TEST_F(ChronicleText, ThePlayerSendsForServantsAndMeetsHerKinAsKin) {
    // A maid or a physician is summoned, not called on at her door, and so is a man of the court who is not her kin:
    // him she sends for or receives. A lady she calls on. Kin met in town or at court neither salute her nor exchange
    // the news with her as an acquaintance would.
    useLanguage(1);
    person& maid = add({.age = 20, .sex = Sex::female, .job = Office::palaceMaid});
    for (const int visit : {0, 7, 8, 9, 10, 11}) {
        const auto line = [&](int title, int host) {
            return spelt(history::re(recordOf(Event::visitRequestAnswered,
                                              {title, host, visit, 0, visit == 8 ? Skill::chess : PartyKind::poetry})),
                         " ");
        };
        EXPECT_THAT(line(Office::palaceMaid, maid.id), testing::HasSubstr("sent for")) << visit;
        EXPECT_THAT(line(Office::warMinister, man), testing::Not(testing::HasSubstr("call"))) << visit;
        EXPECT_THAT(line(Office::warMinister, man), testing::Not(testing::HasSubstr("gate"))) << visit;
        EXPECT_THAT(line(Office::warMinister, man), testing::ContainsRegex("sent for|received|audience|attendance"))
            << visit;
        // After dark she does not summon a man: it waits for the morning.
        if (visit == 7) {
            EXPECT_THAT(line(Office::warMinister, man), testing::ContainsRegex("morning|next day"));
        }
        EXPECT_THAT(line(0, woman), testing::Not(testing::ContainsRegex("sent for|received"))) << visit;
    }
    const struct {
        int type;
        Ints arguments;
        std::vector<std::string> acquaintancesWords;
    } meetings[] = {
        {Event::meetsOnOuting,
         {4, Office::warMinister, man},
         {"eventt33781_0", "eventt33781_1", "eventt33781_2", "eventt33781_3"}},
        {Event::exchangesCourtesies,
         {Office::warMinister, man, 0},
         {"eventt33360_0_0", "eventt33360_0_1", "eventt33360_0_2", "eventt33360_0_3", "eventt33360_0_4"}},
        {Event::devotedFriendAttends, {Office::warMinister, man, 0}, {"eventt33331_0", "eventt33331_0_1"}},
    };
    for (const auto& each : meetings) {
        const auto saysAny = [&] {
            const std::string line = spelt(history::re(recordOf(each.type, each.arguments)), " ");
            return std::ranges::any_of(each.acquaintancesWords, [&](const std::string& key) {
                const std::string& words = dns::af[key];
                return !words.empty() && line.find(words) != std::string::npos;
            });
        };
        who(Cast::player).mo = -1;
        EXPECT_TRUE(saysAny()) << each.type;
        who(Cast::player).mo = man;
        EXPECT_FALSE(saysAny()) << each.type;
    }
}

TEST_F(ChronicleText, ThePlayerWaitsOnThoseAboveHerAndSendsForMenOfTheCourt) {
    // The sovereign and her mother are never out to her nor turn her away as a caller; a man who is not her kin has
    // her sent to ask him, a servant is sent for, and neither has her at the door. Each case is told in all its turns.
    useLanguage(1);
    person& ruler = add({.age = 30, .job = Office::ruler});
    person& dowager = add({.age = 50, .sex = Sex::female, .job = Office::empressDowager});
    person& maid = add({.age = 20, .sex = Sex::female, .job = Office::palaceMaid});
    const struct {
        int title, host;
        std::string words;
    } hosts[] = {
        {Office::ruler, ruler.id, "wait on"},
        {Office::empressDowager, dowager.id, "pay respects"},
        {Office::warMinister, man, "sent to ask"},
        {Office::palaceMaid, maid.id, "sent for"},
    };
    for (const int type : {Event::visitTurnedAway, Event::visitFindsBusy}) {
        for (const auto& each : hosts) {
            for (int day = 0; day < 3; ++day) {
                Ints record = recordOf(type, {Office::royalPrincess, Cast::player, each.title, each.host});
                record[RecordCell::time] += 3 * day;
                const std::string line = spelt(history::re(record), " ");
                EXPECT_THAT(line, testing::HasSubstr(each.words)) << line;
                EXPECT_THAT(line, testing::Not(testing::ContainsRegex("call on|porter|gate|nobody|no callers")))
                    << line;
            }
        }
    }
}

TEST_F(ChronicleText, ASmallChildCarriesNoTalesAboutGrownUps) {
    // A child of nine or under shows whom it likes or fears among the grown-ups of another house by what it does; it
    // does not praise or run one down to another. A grown-up's word to the sovereign is said in audience or in a
    // memorial, not on a walk or over supper.
    useLanguage(1);
    person& young = add({.id = 2003, .age = 6, .sex = Sex::female});
    person& ruler = add({.age = 30, .job = Office::ruler});
    for (const int type : {Event::speaksUpForFriend, Event::speaksIllOfFoe}) {
        for (const int age : {5, 9}) {
            young.setAge(age);
            for (int day = 0; day < 3; ++day) {
                Ints record = recordOf(type, {0, young.id, Office::warMinister, man, 0, woman, 0});
                record[RecordCell::time] += 3 * day;
                const std::string line = spelt(history::re(record), " ");
                EXPECT_THAT(line,
                            testing::Not(testing::ContainsRegex("complain|tale|tell|told|wrote|word|praise|cross")))
                    << line;
            }
        }
        for (int day = 0; day < 3; ++day) {
            Ints record = recordOf(type, {Office::warMinister, man, Office::ruler, ruler.id, 0, woman, 0});
            record[RecordCell::time] += 3 * day;
            const std::string line = spelt(history::re(record), " ");
            EXPECT_THAT(line, testing::ContainsRegex("in audience|memorial|answering questions")) << line;
        }
    }
}

TEST_F(ChronicleText, TheDowagerActsByHerOfficeAndAsksNoLeave) {
    useLanguage(1);
    person& dowager = add({.age = 50, .sex = Sex::female, .job = Office::empressDowager});
    who(Cast::player).mo = dowager.id;
    // Shelving a memorial is a matter of state, so even the player's mother does it by her office.
    const std::string shelved =
        spelt(history::re(recordOf(Event::chargeAgainstPlayerShelved,
                                   {0, man, Offence::bribery, Office::empressDowager, dowager.id})),
              "");
    EXPECT_THAT(shelved, testing::HasSubstr(textOf("job", Office::empressDowager) + " #" + std::to_string(dowager.id)));
    const std::string sentenced =
        spelt(history::re(recordOf(Event::playerPunishedOnCharge,
                                   {0, man, Offence::bribery, Office::empressDowager, dowager.id, 0})),
              "");
    EXPECT_THAT(sentenced,
                testing::HasSubstr(textOf("job", Office::empressDowager) + " #" + std::to_string(dowager.id)));
    const auto receives = [&](int title) {
        return spelt(history::re(recordOf(Event::consortReceivesKin, {title, dowager.id, 0, woman})), "");
    };
    EXPECT_THAT(receives(Office::consort), testing::HasSubstr(dns::af["eventt980"]));
    EXPECT_THAT(receives(Office::empressDowager), testing::Not(testing::HasSubstr(dns::af["eventt980"])));
}

/// The words of a record made at `at`, without its date and names, as a reader who skims the feed takes them in. It is
/// recorded first, as the game records what it tells, so that a telling may follow from the ones before.
std::string wordsAt(int at, int type, const Ints& arguments) {
    Ints cells = recordOf(type, arguments);
    cells[RecordCell::time] = at;
    const int number = dns::allhistory.Add(cells, Readable::known);
    std::string words;
    for (const Segment& segment : history::re(cells, /*ispast=*/false, number))
        words += segment.isName() ? "@" : segment.text + "|";
    const std::string date = dns::gettimes(at, true, true, false);
    if (words.starts_with(date)) words.erase(0, date.size());
    return words;
}

TEST_F(ChronicleText, WhatComesToThePlayerDailyIsNotToldTheSameWayTwiceInTenDays) {
    // A memorial shelved, a greeting in town, a gift sent round: these come day after day, often about the same
    // person, so how each began and how it ended are chosen apart, and the pair comes back only after ten days.
    for (const int language : {0, 1}) {
        useLanguage(language);
        const struct {
            int type;
            Ints arguments;
        } cases[] = {
            {Event::chargeAgainstPlayerShelved, {0, man, Offence::bribery, 0, woman}},
            {Event::exchangesCourtesies, {0, man, 0}},
            {Event::exchangesCourtesies, {0, man, 1}},
            {Event::giftAccepted, {0, Cast::player, 0, man}},
        };
        for (const auto& each : cases) {
            std::set<std::string> told;
            for (int at = 301; at <= 301 + 10 * slotsPerDay; ++at) told.insert(wordsAt(at, each.type, each.arguments));
            EXPECT_EQ(told.size(), 10 * slotsPerDay + 1) << "type " << each.type << " in language " << language;
        }
    }
}

TEST_F(ChronicleText, GuestsGiftsAndWhatAPageTellsDailyAreToldInSeveralWays) {
    // A coming of age brings a hundred guests' gifts in one afternoon, and a page may tell of the same lesson, pastime
    // or errand every day; each telling is a scene of its own, so the run reads as many hands and days rather than
    // one line copied.
    useLanguage(1);
    std::set<std::string> gifts;
    for (int guest = 0; guest < 7; ++guest) {
        const person& giver = add({});
        gifts.insert(wordsAt(slot, Event::birthdayMoneyForPlayer, {0, giver.id, 0, Cast::player, 300, 0}));
    }
    EXPECT_EQ(gifts.size(), 7U);
    // Told day after day on one page, these come back the same only once all their tellings have been told, and they
    // have tellings enough for a page of days: however many the texts give them.
    constexpr std::size_t enough = 5;
    constexpr int longRun = 120;
    const struct {
        int type;
        Ints arguments;
    } daily[] = {
        {Event::lessonFromElder, {0, woman, 0, man, Skill::music, 18, 0}},
        {Event::speaksIllOfFoe, {0, man, 0, woman, 0, Cast::ruler, 0}},
        {Event::speaksUpForFriend, {0, man, 0, woman, 0, Cast::ruler, 0}},
        {Event::generalsInCamp, {0, man, 0, woman, 0}},
        {Event::maidScolded, {0, woman, 0, man}},
        {Event::palaceFlirtation, {0, woman, 0, man, 0, 0}},
        {Event::practisesHobby, {0, man, Skill::music}},
        {Event::shinesBesideGuestOfHonour, {0, man, woman, Cast::ruler}},
    };
    for (const auto& each : daily) {
        std::vector<std::string> days;
        for (int day = 0; day < longRun; ++day)
            days.push_back(wordsAt(301 + day * slotsPerDay, each.type, each.arguments));
        const std::size_t tellings = std::set(days.begin(), days.end()).size();
        EXPECT_GE(tellings, enough) << "type " << each.type;
        EXPECT_EQ(std::set(days.begin(), days.begin() + static_cast<std::ptrdiff_t>(tellings)).size(), tellings)
            << "type " << each.type << " repeats a telling before it has told them all";
    }
}

TEST_F(ChronicleText, LessonsAndWordsForOrAgainstSomeoneEndInTheirOwnScene) {
    // Lessons at home and a word put in for or against someone fill a tenth of every page each. A lesson is told by
    // what was gone through in its art, and a word by where it was said and what was held up: no closing clause,
    // chosen in turn whatever the scene, ends one such line in ten.
    std::vector<int> people;
    for (int i = 0; i < 60; ++i) people.push_back(add({.age = 20 + i % 30, .sex = i % 2}).id);
    const auto closingOf = [](const std::string& words, int language) {
        const std::string comma = language == 1 ? "," : "，";
        const std::size_t at = words.rfind(comma);
        return at == std::string::npos ? words : words.substr(at + comma.size());
    };
    for (const int language : {0, 1}) {
        useLanguage(language);
        const struct {
            int type;
            int skills;
        } kinds[] = {{Event::lessonFromElder, dns::elength}, {Event::speaksUpForFriend, 1}, {Event::speaksIllOfFoe, 1}};
        for (const auto& kind : kinds) {
            std::map<std::string, int> closings;
            int lines = 0;
            for (std::size_t i = 0; i + 2 < people.size(); ++i) {
                for (int skill = 0; skill < kind.skills; ++skill, ++lines) {
                    const Ints arguments = kind.type == Event::lessonFromElder
                                               ? Ints{0, people[i], 0, people[i + 1], skill, 18, 0}
                                               : Ints{0, people[i], 0, people[i + 1], 0, people[i + 2], 0};
                    // Each a first lesson or word of its persons, at every part of the day in turn.
                    ++closings[closingOf(wordsAt(301 + 5000 * language + lines, kind.type, arguments), language)];
                }
            }
            for (const auto& [closing, count] : closings)
                EXPECT_LE(10 * count, lines) << "type " << kind.type << " language " << language << ": " << closing;
        }
    }
}

TEST_F(ChronicleText, HerOwnPageOpensHerLinesByTitleAloneOrByNameInTurn) {
    // The feed is the player's page, and would open nearly every line with her full style. Her lines there take
    // turns with the title alone, the short title and the name alone, so that neither a day nor a run of days reads
    // as a list; a line that she was not told of keeps its words.
    person& player = who(Cast::player);
    const std::string alone = "title alone", shortened = "short title", titled = "title and name", named = "name";
    const auto opening = [&](int at, bool toHer) {
        Ints cells = recordOf(Event::schoolroomPrank, {0, man, 0});
        cells[RecordCell::time] = at;
        const int number = dns::allhistory.Add(cells, Readable::known);
        if (toHer) player.history.push_back(number);
        const Segments line = history::re(cells, /*ispast=*/false, number);
        const std::string head = line.at(0).text.substr(dns::gettimes(at, true, true, false).size());
        const std::string title = textOf("job", Office::royalPrincess);
        if (line.at(1).person != Cast::player) {
            // Closed up with the words after it: "The Princess Royal corrected…", 长公主当着先生的面…
            const std::string article = typography::spaced() ? "The " : "";
            const auto opensWith = [&](const std::string& words) {
                return head.starts_with(article + words) && head.size() > (article + words).size() + 1;
            };
            return opensWith(title) ? alone : opensWith(dns::af["shorttitle5000"]) ? shortened : head;
        }
        return head.empty() ? named : head.starts_with(title) ? titled : head;
    };
    for (const int language : {1, 0}) {
        useLanguage(language);
        // Four lines of one day, then a line a day.
        const int first = 301 + 30 * slotsPerDay * language;
        std::vector<std::string> day, days;
        for (const int at : {first, first, first + 1, first + 2}) day.push_back(opening(at, /*toHer=*/true));
        for (int at = first + 3; at < first + 3 + 6 * slotsPerDay; at += slotsPerDay) days.push_back(opening(at, true));
        for (const auto* run : {&day, &days}) {
            const auto full = std::ranges::count(*run, titled) + std::ranges::count(*run, named);
            EXPECT_LE(2 * full, std::ssize(*run)) << testing::PrintToString(*run);
            for (std::size_t at = 1; at < run->size(); ++at) EXPECT_NE(run->at(at), run->at(at - 1)) << at;
            for (const std::string& style : *run) EXPECT_THAT(style, testing::AnyOf(alone, shortened, titled, named));
        }
        EXPECT_EQ(std::ranges::count(days, shortened), 2) << testing::PrintToString(days);
        EXPECT_EQ(opening(first + 20 * slotsPerDay, /*toHer=*/false), titled);
    }
}
