#include <algorithm>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>

#include "base/utf.h"
#include "characters/names.h"
#include "flow/ending.h"
#include "flow/life.h"
#include "flow/name_spellings.h"
#include "flow/preset_names.h"
#include "flow/tick.h"
#include "sim/random_player.h"
#include "sim/simulation.h"
#include "state/texts.h"
#include "state/words.h"
#include "support/world_fixture.h"

TEST(Lives, OneSeedGivesOneDigest) {
    const auto digest = [](int seed) {
        return sim::run({.seed = seed, .lives = 2, .years = 1, .randomPlayer = true}).digest;
    };
    const std::string first = digest(4);
    EXPECT_NE(digest(5), first);
    EXPECT_EQ(digest(4), first);
}

TEST(Lives, EachTimedTickIsListedWithItsSlotRecordsAndPersons) {
    std::ostringstream times;
    const sim::Report report = sim::run({.seed = 1, .lives = 2, .years = 1, .tickTimes = &times});
    std::istringstream lines(times.str());
    std::vector<int> ticks(3), records(3), lastSlot(3, -1), persons(3);
    int life = 0, slot = 0, made = 0, count = 0;
    for (double ms = 0; lines >> life >> slot >> ms >> made >> count;) {
        ASSERT_TRUE(life == 1 || life == 2) << life;
        if (lastSlot[life] >= 0) {
            EXPECT_EQ(slot, lastSlot[life] + 1);
        }
        EXPECT_GE(ms, 0);
        lastSlot[life] = slot;
        ++ticks[life];
        records[life] += made;
        persons[life] = count;
    }
    EXPECT_TRUE(lines.eof());
    for (const int each : {1, 2}) {
        const sim::LifeReport& played = report.lives.at(each - 1);
        EXPECT_EQ(ticks[each], played.ticks);
        EXPECT_EQ(persons[each], played.persons);
        // What the start of a life records is made before its first tick.
        EXPECT_GT(records[each], played.records * 9 / 10);
        EXPECT_LE(records[each], played.records);
    }
}

TEST(Lives, TheNextLifeInheritsNamesLooksSkillsAndStars) {
    sim::startGame(1, 1);
    EXPECT_EQ(root::confirmCharacter({"Yun", "", "Liang", "Taihe"}), "noname1");
    EXPECT_EQ(root::confirmCharacter({"Yun", "Anexceedingl", "Liang", "Taihe"}), "");
    thePlayer().sete(Skill::chess, 777);
    thePlayer().face[4] = 9;
    who(Cast::tutor).setOnstar(Star::disliked);
    for (int slot = 0; slot < 30; ++slot) root::addtime();
    root::gameover(Ending::timeLimit);
    const int pastRecords = dns::allhistory.Count(), chess = thePlayer().e(Skill::chess);

    sim::startNextLife();
    EXPECT_EQ(dns::lifenum(), 2);
    EXPECT_EQ(dns::time(), 1);
    EXPECT_EQ(dns::allhistory_past.Count(), pastRecords);
    EXPECT_EQ(dns::renamef(Cast::player), "Anexceedingl");
    EXPECT_EQ(dns::helps["dyear0"], "Taihe");
    EXPECT_EQ(thePlayer().e(Skill::chess), chess);
    EXPECT_EQ(thePlayer().face[4], 9);
    EXPECT_TRUE(thePlayer().has(Tag::awakened));
    EXPECT_EQ(who(Cast::tutor).onstar(), Star::disliked);
    EXPECT_TRUE(root::onpause());
    EXPECT_FALSE(root::ending || root::lifeHasEnded());
}

TEST(Lives, ATypedNameFromTheNameListsIsSpelledAsEachLanguageSpellsIt) {
    sim::startGame(1, 1);
    const auto showIn = [](int language) {
        dns::sf.set("lan", std::to_string(language));
        dns::setlan();
        root::translatePresetNames();
        return dns::renamel(Cast::player) + "|" + dns::renamef(Cast::player) + "|" + dns::renamel(Cast::ruler);
    };
    // The family name is the ruling house's, so the Emperor bears it too; 芷心 is typed in the other script.
    ASSERT_EQ(root::confirmCharacter({"Lin", "芷心", "Liang", "Taihe"}), "");
    EXPECT_EQ(showIn(0), "林|芷心|林");
    EXPECT_EQ(showIn(1), "Lin|Zhixin|Lin");
    sim::startNextLife();
    EXPECT_EQ(showIn(0), "林|芷心|林") << "the next life inherits the entry";

    // A name of her own making stays as she typed it.
    showIn(1);
    ASSERT_EQ(root::confirmCharacter({"Brontë", "Zhixin", "Liang", "Taihe"}), "");
    EXPECT_EQ(showIn(0), "Brontë|芷心|Brontë");
}

// Every name of the lists is spelt in pinyin as the lists spell it, where ICU's readings alone miss 25 of the 1030:
// 长 and 珩 read zhang and hang in given names, and a syllable opening with a vowel without its apostrophe.
TEST(Lives, ThePinyinOfANameIsSpeltAsTheNameListsSpellTheirs) {
    sim::startGame(1, 0);
    const std::pair<const char*, NameKind> lists[] = {
        {"allnamel", NameKind::family}, {"allnamef", NameKind::man}, {"allnamef1", NameKind::woman}};
    int names = 0;
    for (const auto& [list, kind] : lists) {
        const std::vector<std::string>&chinese = root::nameListIn(0, list), &english = root::nameListIn(1, list);
        ASSERT_EQ(chinese.size(), english.size());
        for (std::size_t entry = 0; entry < chinese.size(); ++entry, ++names)
            EXPECT_EQ(root::pinyinOf(chinese[entry], kind), english[entry]) << list << ' ' << chinese[entry];
    }
    EXPECT_GT(names, 1000);
    // Names of nobody in the lists, the readings as the lists' names read them, else as ICU does.
    const std::tuple<const char*, NameKind, const char*> typed[] = {
        {"婉清", NameKind::woman, "Wanqing"}, {"长珩", NameKind::man, "Changheng"}, {"慕娥", NameKind::woman, "Mu'e"},
        {"单", NameKind::family, "Shan"},     {"女", NameKind::woman, "Nü"},        {"龘", NameKind::man, "Da"},
        {"Wanqing", NameKind::woman, ""},     {"林a", NameKind::family, ""}};
    for (const auto& [name, kind, pinyin] : typed) EXPECT_EQ(root::pinyinOf(name, kind), pinyin) << name;
}

// A name of her own making is spelt in the other script too: typed in Chinese, English reads its pinyin; typed in
// pinyin, Chinese reads the characters that the lists most often spell so, and a name in letters that is no pinyin
// they know stays in letters. A spelling she types in the other field is kept as she typed it, into the next life.
TEST(Lives, ANameOfHerOwnIsSpeltInTheOtherScript) {
    const auto showIn = [](int language) {
        dns::sf.set("lan", std::to_string(language));
        dns::setlan();
        root::translatePresetNames();
        return dns::renamel(Cast::player) + "|" + dns::renamef(Cast::player) + "|" + dns::renamel(Cast::ruler);
    };
    sim::startGame(1, 0);
    const std::string presetGiven = (showIn(1), dns::renamef(Cast::player));
    showIn(0);
    EXPECT_EQ(root::currentNames().otherGiven, presetGiven) << "the preset name's other spelling is the world's";
    ASSERT_EQ(root::confirmCharacter({"慕容", "婉清", "梁", "泰和"}), "");
    EXPECT_EQ(showIn(1), "Murong|Wanqing|Murong");
    EXPECT_EQ(showIn(0), "慕容|婉清|慕容");
    sim::startNextLife();
    EXPECT_EQ(showIn(1), "Murong|Wanqing|Murong") << "the next life inherits both spellings";
    EXPECT_EQ(root::currentNames().otherGiven, "婉清");

    sim::startGame(1, 0);
    ASSERT_EQ(root::confirmCharacter({"皇甫", "婉清", "梁", "泰和", "", "Wan-Ching"}), "");
    EXPECT_EQ(showIn(1), "Huangfu|Wan-Ching|Huangfu") << "a spelling typed is kept as typed";
    sim::startGame(1, 0);
    EXPECT_EQ(root::confirmCharacter({"皇甫", "婉清", "梁", "泰和", "", "Wanqingxiaoyue"}), "namelong")
        << "the other spelling is held to its language's length";

    sim::startGame(1, 1);
    ASSERT_EQ(root::confirmCharacter({"Lin", "Wanning", "Liang", "Taihe"}), "");
    EXPECT_EQ(showIn(0), "林|婉宁|林") << "names of the lists are the lists' entries";
    sim::startGame(1, 1);
    ASSERT_EQ(root::confirmCharacter({"Huangfu", "Wanqing", "Liang", "Taihe"}), "");
    const std::string chinese = showIn(0);
    EXPECT_EQ(utf::length(dns::renamef(Cast::player)), 2) << chinese;
    EXPECT_EQ(root::spellingIn(1, dns::renamef(Cast::player), NameKind::woman), "Wanqing") << chinese;
    EXPECT_EQ(showIn(1), "Huangfu|Wanqing|Huangfu");
    sim::startGame(1, 1);
    ASSERT_EQ(root::confirmCharacter({"Whitfield", "Alexandrina", "Liang", "Taihe"}), "");
    EXPECT_EQ(showIn(0), "Whitfield|Alexandrina|Whitfield");
}

// In Chinese a name is two characters, or up to twelve letters; in English twelve of anything. A longer one is refused
// rather than cut, which would change it behind the player's back ("林小雨" into "林小"), and one that mixes the
// scripts is held to two: "Lin林" cut to "Li" would keep neither. Blanks around a name, the ideographic space of an
// input method among them, are no part of it, and a name of blanks alone is no name.
TEST(Lives, ANameIsTrimmedAndRefusedWhenBlankOrTooLongButNeverCut) {
    struct Typed {
        int language;
        std::string given, refusal, stored;
    };
    const Typed names[] = {
        {0, "Lin林", "namemixed"},
        {0, "林Lin", "namemixed"},
        {0, "Mary安", "namemixed"},
        {0, "林a", "", "林a"},
        {0, "林小雨", "namelong"},
        {0, "Xiaoyu", "", "Xiaoyu"},
        {1, "Lin林", "", "Lin林"},
        {1, "Mary安Anexceedingly", "namemixed"},
        {1, "Montgomeryshire", "namelong"},
        {1, "Montgomerysh", "", "Montgomerysh"},
        {1, "  ", "noname1"},
        {0, "\u3000", "noname1"},
        {0, "\u3000美玉\u3000", "", "美玉"},
        {1, " \tMary\u00a0", "", "Mary"},
        {1, " Montgomerysh ", "", "Montgomerysh"},
    };
    for (const Typed& name : names) {
        sim::startGame(1, name.language);
        const std::string_view refusal = root::confirmCharacter({"Yun", name.given, "Liang", "Taihe"});
        EXPECT_EQ(refusal, name.refusal) << name.given;
        if (refusal.empty()) {
            EXPECT_EQ(dns::renamef(Cast::player), name.stored) << name.given;
        }
    }
    // The realm and the era as well: a date of blanks would read "1, 1/1".
    sim::startGame(1, 0);
    EXPECT_EQ(root::confirmCharacter({"Yun", "Mary", "\u3000", "Taihe"}), "nonamed");
    EXPECT_EQ(root::confirmCharacter({"Yun", "Mary", "Liang", "   "}), "nonamer");
    EXPECT_EQ(root::confirmCharacter({"Yun", "Mary", "Liang", "Taihe Taihe Taihe"}), "namelong");
    EXPECT_EQ(root::confirmCharacter({"　", "Mary", "Liang", "Taihe"}), "noname1");
}

TEST(Lives, TheRecordListNamesWhomEachRecordReached) {
    std::ostringstream records;
    sim::run({.seed = 1, .lives = 1, .years = 5, .randomPlayer = true, .records = &records});
    std::vector<std::set<int>> toldOf(dns::allhistory.Count());
    for (const person& p : dns::persons) {
        for (const int number : p.history) toldOf.at(number).insert(p.id);
    }
    const std::regex ages(R"x("ages":\{([^}]*)\})x"), id(R"x("(\d+)":)x");
    std::istringstream lines(records.str());
    int number = 0;
    for (std::string line; std::getline(lines, line); ++number) {
        std::smatch found;
        ASSERT_TRUE(std::regex_search(line, found, ages)) << line;
        std::set<int> listed;
        const std::string keys = found[1];
        for (std::sregex_iterator each(keys.begin(), keys.end(), id), end; each != end; ++each)
            listed.insert(std::stoi((*each)[1]));
        // Whoever comes home from a forgotten life takes that life's records into the chronicle afterwards, whichever
        // of the two selves keeps the link.
        std::set<int> unlisted;
        std::ranges::set_difference(toldOf.at(number), listed, std::inserter(unlisted, unlisted.end()));
        std::erase_if(unlisted, [&](int id) {
            return toldOf.at(number).contains(who(id).lostmemoryid) ||
                   std::ranges::any_of(toldOf.at(number),
                                       [&](int other) { return who(other).beforlostmemoryid == id; });
        });
        EXPECT_TRUE(std::ranges::includes(toldOf.at(number), listed)) << line;
        EXPECT_TRUE(unlisted.empty()) << line;
    }
    EXPECT_EQ(number, dns::allhistory.Count());
}

class RandomStars : public WorldFixture {};

TEST_F(RandomStars, SheTakesForHerBelovedOnlyOneSheCouldLove) {
    const person& woman = add({.sex = Sex::female});
    const person& son = add({.age = 19, .mo = Cast::player});
    const person& boy = add({.age = 16});
    const person& man = add();
    for (const person* p : {&woman, &son, &boy, &man}) {
        person& marked = who(p->id);
        marked.addflag(Flag::metPlayer);
        marked.setOnstar(Star::close);
        scriptDraws({0.99F});
        sim::markAtRandom(marked);
    }
    EXPECT_EQ(dns::onlove(), man.id);
    EXPECT_EQ(woman.onstar(), Star::close);
    EXPECT_EQ(son.onstar(), Star::close);
    EXPECT_EQ(boy.onstar(), Star::close);
}
