// Names as a court writes them: where English sets a kin word or a title beside a name, and what Chinese calls the
// reigning Emperor and the Empress Dowager.
#include <algorithm>
#include <optional>
#include <string>

#include "chronicle/history.h"
#include "chronicle/sentence.h"
#include "offices/holders.h"
#include "offices/titles.h"
#include "state/texts.h"
#include "state/vocabulary/cast.h"
#include "state/vocabulary/offices.h"
#include "support/spelt_line.h"
#include "support/world_fixture.h"

namespace {

using chronicle::Apposition;
using Kind = Apposition::Kind;

constexpr int slot = 40;

std::string spelt(const Segments& segments) { return ::spelt(segments, "", slot); }

class Names : public WorldFixture {};

TEST_F(Names, EnglishSetsKinWordsAndLongTitlesApartFromTheName) {
    useLanguage(1);
    constexpr int a = 2000, b = 2001, c = 2002;
    const Apposition her{Kind::kin, "her"}, wife{Kind::after, "wife of the Minister of War"};
    const struct {
        std::string expected;
        void (*write)(chronicle::Sentence&, const Apposition&);
        Apposition how;
    } cases[] = {
        // A kin word takes whose and a comma on either side; the comma before "'s" would part the name from it.
        {"#2000 went to see her mother, #2001, and left",
         [](auto& s, auto& how) { s.name(a).text("went to see").title("mother", 0, how).name(b).text(", and left"); },
         her},
        {"#2000 went to see her mother, #2001, at dawn",
         [](auto& s, auto& how) { s.name(a).text("went to see").kin("mother", how).name(b).text("at dawn"); }, her},
        {"#2000 sat at her mother #2001's feet",
         [](auto& s, auto& how) { s.name(a).text("sat at").title("mother", 0, how).name(b).text("'s feet"); }, her},
        {"#2000 nursed the ailing mother, #2001",
         [](auto& s, auto& how) { s.name(a).text("nursed the ailing").kin("mother", how).name(b); }, her},
        {"#2000 met #2001's wife, #2002",
         [](auto& s, auto& how) { s.name(a).text("met").name(b).text("'s").kin("wife", how).name(c); }, her},
        // Nobody's kin word stays as it is written.
        {"Mother #2001 came", [](auto& s, auto& how) { s.title("mother", 0, how).name(b).text("came"); }, {Kind::kin}},
        // A borrowed title follows the name, closed by a comma where the sentence goes on.
        {"#2001, wife of the Minister of War, met #2000",
         [](auto& s, auto& how) { s.title("the Minister of War's wife", 0, how).name(b).text("met").name(a); }, wife},
        {"#2000 met #2001, wife of the Minister of War",
         [](auto& s, auto& how) { s.name(a).text("met").title("the Minister of War's wife", 0, how).name(b); }, wife},
        {"#2000 and #2001, wife of the Minister of War, rode out",
         [](auto& s, auto& how) { s.name(a).title("the Minister of War's wife", 0, how).name(b).text("rode out"); },
         wife},
        // In a list of names, or before "'s", it stays before the name.
        {"#2000, the Minister of War's wife #2001, #2002",
         [](auto& s, auto& how) {
             s.name(a).text(",").title("the Minister of War's wife", 0, how).name(b).text(",").name(c);
         },
         wife},
        {"At the Minister of War's wife #2001's banquet",
         [](auto& s, auto& how) {
             s.text("at").title("the Minister of War's wife", 0, how).name(b).text("'s banquet");
         },
         wife},
        // A title of office stands bare.
        {"#2000 met Minister of War #2001",
         [](auto& s, auto& how) { s.name(a).text("met").title("Minister of War", 0, how).name(b); },
         {}},
    };
    for (const auto& each : cases) {
        chronicle::Sentence sentence;
        each.write(sentence, each.how);
        EXPECT_EQ(spelt(sentence.told()), each.expected);
    }
    // Chinese strings its pieces together as they are.
    useLanguage(0);
    chronicle::Sentence chinese;
    chinese.name(a).text("看望").title("母亲", 0, her).name(b);
    EXPECT_EQ(spelt(chinese.told()), "#2000看望母亲#2001");
}

TEST_F(Names, ChineseCallsTheEmperorAndTheDowagerAsACourtDoesAndTheyStayClickable) {
    useLanguage(0);
    person& dowager = add({.age = 50, .sex = Sex::female, .job = Office::empressDowager});
    who(Cast::player).mo = dowager.id;
    person& ruler = who(dns::kingid());
    dns::af.set("eventt110", "见了");
    dns::af.set("eventt111", "");
    const auto line = [](const Ints& arguments) {
        Ints record{slot, 0, -1, 11};
        record.insert(record.end(), arguments.begin(), arguments.end());
        return history::re(record);
    };
    // 皇帝 and his name give way to 皇上, which is still the piece that names him.
    const Segments toTheRuler = line({0, Cast::player, Office::ruler, ruler.id});
    EXPECT_EQ(spelt(toTheRuler), keyOf("D #", Cast::player, "见了皇上#", ruler.id));
    const auto named = std::ranges::find(toTheRuler, std::optional<int>(ruler.id), &Segment::person);
    ASSERT_NE(named, toTheRuler.end());
    EXPECT_EQ(named->text, "皇上");
    EXPECT_EQ(spelt(line({Office::ruler, ruler.id, 0, Cast::player})),
              keyOf("D 皇上#", ruler.id, "见了#", Cast::player));
    // Her mother the Empress Dowager is 母后 in her lines; English keeps the name.
    EXPECT_EQ(spelt(line({0, Cast::player, Office::empressDowager, dowager.id})),
              keyOf("D #", Cast::player, "见了母后#", dowager.id));
    useLanguage(1);
    dns::af.set("eventt110", "met");
    dns::af.set("eventt111", "");
    EXPECT_EQ(spelt(line({0, Cast::player, Office::empressDowager, dowager.id})),
              keyOf("D #", Cast::player, " met her mother, #", dowager.id));
    EXPECT_EQ(spelt(line({0, Cast::player, Office::ruler, ruler.id})),
              keyOf("D #", Cast::player, " met Emperor #", ruler.id));
}

TEST_F(Names, TwoPrefectsOfOneProvinceAreNamedByTheirSeats) {
    constexpr int jiaozhouPrefect = 1119;
    person& first = add({.age = 50, .job = jiaozhouPrefect});
    person& second = add({.age = 50, .job = jiaozhouPrefect});
    first.hjob0 = 1;
    second.hjob1 = 1;
    const auto line = [&] {
        return spelt(history::re(Ints{slot, 0, -1, 11, jiaozhouPrefect, first.id, jiaozhouPrefect, second.id}));
    };
    useLanguage(0);
    dns::aname0 = {"永", "庆"};
    dns::aname1 = {"安", "光"};
    dns::af.set("eventt110", "见了");
    dns::af.set("eventt111", "");
    EXPECT_EQ(line(), keyOf("D 交州庆安郡太守#", first.id, "见了交州永光郡太守#", second.id));
    // A move from one post to another keeps the one who moves first, and both posts are at his seat.
    dns::af.set("eventt90", "由");
    dns::af.set("eventt91", "改任");
    constexpr int jiaozhouMagistrate = 1120;
    EXPECT_EQ(spelt(history::re(Ints{slot, 0, -1, 9, first.id, jiaozhouMagistrate, jiaozhouPrefect})),
              keyOf("D #", first.id, "由交州庆安县令改任交州庆安郡太守"));
    useLanguage(1);
    dns::aname0 = {"Yong", "Qing"};
    dns::aname1 = {"an", "guang"};
    dns::af.set("eventt110", "met");
    dns::af.set("eventt111", "");
    // The long title follows the name, as a title of a place does.
    EXPECT_EQ(line(), keyOf("D #", first.id, ", Prefect of Qingan in Jiaozhou, met #", second.id,
                            ", Prefect of Yongguang in Jiaozhou"));
}

TEST_F(Names, OnesOwnFamilyIsNamedByTheKinWordNotByATitleFromElsewhere) {
    // A son learning from his mother does not learn from "the Governor's daughter", nor a brother sit with "the
    // merchant".
    person& grandfather = add({.age = 70, .job = Office::warMinister});
    person& mother = add({.age = 45, .sex = Sex::female, .fa = grandfather.id});
    person& son = add({.age = 20, .mo = mother.id});
    person& sister = add({.age = 18, .sex = Sex::female, .job = Office::merchant, .mo = mother.id});
    const int ministersDaughter = 10000 + 10 * Office::warMinister + 4;
    const auto line = [](const Ints& arguments) {
        Ints record{slot, 0, -1, 11};
        record.insert(record.end(), arguments.begin(), arguments.end());
        return spelt(history::re(record));
    };
    const struct {
        Ints arguments;
        std::string english, chinese;
    } cases[] = {
        {{0, son.id, ministersDaughter, mother.id},
         keyOf("D #", son.id, " met his mother, #", mother.id),
         keyOf("D #", son.id, "见了母亲#", mother.id)},
        {{0, son.id, Office::merchant, sister.id},
         keyOf("D #", son.id, " met his younger sister, #", sister.id),
         keyOf("D #", son.id, "见了妹妹#", sister.id)},
    };
    for (const auto& each : cases) {
        useLanguage(1);
        dns::af.set("eventt110", "met");
        dns::af.set("eventt111", "");
        EXPECT_EQ(line(each.arguments), each.english);
        useLanguage(0);
        dns::af.set("eventt110", "见了");
        dns::af.set("eventt111", "");
        EXPECT_EQ(line(each.arguments), each.chinese);
    }
}

TEST_F(Names, ThePrincessRoyalIsNoOnesJuniorInTheSchoolroom) {
    // The row writes the schoolroom's word itself ("coached junior fellow pupil …"); for her it gives way to her title.
    person& schoolfellow = add({.age = 16});
    for (const int language : {1, 0}) {
        useLanguage(language);
        Ints record{slot, 0, -1, 199, 0, schoolfellow.id, 11, Cast::player, 1};
        const std::string line = spelt(history::re(record));
        EXPECT_EQ(line.find(textOf("srela", 11)), std::string::npos) << line;
        EXPECT_NE(line.find(dns::rejobints(Office::royalPrincess)), std::string::npos) << line;
    }
}

} // namespace
