#include "screen_fixture.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "base/resources.h"
#include "base/utf.h"
#include "characters/face_parts.h"
#include "characters/names.h"
#include "flow/ending.h"
#include "flow/life.h"
#include "flow/preset_names.h"
#include "flow/tick.h"
#include "persistence/file_system.h"
#include "persistence/folder_lock.h"
#include "persistence/saves.h"
#include "platform/audio.h"
#include "platform/system.h"
#include "screens/life/start_up.h"
#include "screens/shell/clock.h"
#include "screens/shell/main_screen.h"
#include "state/calendar.h"
#include "state/cipher.h"
#include "state/persons.h"
#include "state/texts.h"
#include "state/words.h"

using namespace root;

using Lives = ScreenTest;
IN_BOTH_LANGUAGES(Lives);

namespace {

/// A disk on which nothing more can be written, as when it is full.
class FullDisk : public FileSystem {
public:
    explicit FullDisk(FileSystem& disk) : disk_(disk) {}
    bool exists(const std::string& path) override { return disk_.exists(path); }
    std::string read(const std::string& path) override { return disk_.read(path); }
    std::size_t size(const std::string& path) override { return disk_.size(path); }
    std::vector<std::string> list(const std::string& folder) override { return disk_.list(folder); }
    void write(const std::string&, std::string_view) override { full(); }
    void append(const std::string&, std::string_view) override { full(); }
    void copy(const std::string&, const std::string&) override { full(); }
    void link(const std::string&, const std::string&) override { full(); }
    bool extend(const std::string&, const std::string&) override { full(); }
    void rename(const std::string&, const std::string&) override { full(); }
    void remove(const std::string& path) override { disk_.remove(path); }
    void flush() override { disk_.flush(); }

private:
    [[noreturn]] static void full() { fail("No space left on device"); }
    FileSystem& disk_;
};

/// The message that a load leaves on screen, once the player has read it.
std::string takeMessage() {
    const Node message = this1()["enter"];
    const std::string text = message["Image/Text"].text();
    robot::click(message["Image/bt"]);
    return text;
}

void saveFromSettings() {
    robot::click(screen()["bottom/bts/bt4"]);
    robot::click(screen()["config/content/bg4/savebt"]);
    robot::waitUntil([] { return !onsave1; });
    // A save that the player asked for says that it is done.
    EXPECT_EQ(this1()["helps1/Image/Text"].text(), dns::af["savedone"]);
}

} // namespace

TEST_P(Lives, ANewcomerPlaysFromTheFirstStartToAMonthIn) {
    const bool english = GetParam() == 1;
    shot("language");
    robot::clickAt(20, 20);
    robot::back();
    ASSERT_TRUE(canvas2().find("lanchoose")) << "the first choice cannot be skipped";
    EXPECT_FALSE(this1().find("yesorno"));
    EXPECT_EQ(canvas2()["lanchoose/hint"].text(), "");
    EXPECT_EQ(platform::preference("uuid0").size(), 36U);
    playToForm();

    const Node form = this1()["startgame/content"];
    robot::type(form["bgname/text0/InputField"], english ? "Sima" : "司马");
    robot::type(form["bgname/text1/InputField"], english ? "<b>Abcdefghi" : "𠮷安");
    shot("form");
    robot::click(form["enterbt"]);
    for (int text = 0; text < 5; ++text) {
        robot::waitUntil([] { return this1()["blackevent"].flag("interactable"); });
        EXPECT_EQ(this1()["blackevent/Text"].text(), textOf("startevent", text));
        shot(keyOf("intro", text));
        robot::click(this1()["blackevent"]);
        robot::click(this1()["blackevent"]); // a double click is one
    }
    for (const char* page : {"tutor0", "tutor1"}) {
        await(page);
        robot::wait(3);
        EXPECT_EQ(dns::time(), 1) << "no time passes under the tutorial";
        shot(page);
        robot::click(this1()[page]);
    }
    // Time runs from the tap that closed the last card, and a notice says so at once, before the date is tapped.
    EXPECT_FALSE(onpause());
    ASSERT_TRUE(this1().find("timeruns"));
    EXPECT_EQ(this1()["timeruns/Image/Text"].text(), dns::af["timeruns"]);
    shot("time-runs");
    EXPECT_EQ(screen()["top/face/Text"].text(), english ? "Sima <b>Abcdefghi" : "司马𠮷安");
    EXPECT_EQ(audio::status(audio::Channel::music).clip, "se/bgm1");

    spawnWait = 0.1F;
    ASSERT_TRUE(robot::waitUntil([] { return dns::emon == 2 && dns::eday == 2; }, 120));
    robot::click(screen()["top/timebt"]);
    robot::wait(1);
    EXPECT_EQ(screen()["top/timebt/Text"].text(), dns::gettimes(dns::time(), true, true, true));
    EXPECT_GT(screen()["main/lrect/content"].children().size(), 5U);

    restart();
    ASSERT_TRUE(robot::waitUntil([] { return screen()["main"].onScreen(); })) << "the month's save is loaded";
    robot::wait(3);
    EXPECT_EQ(std::pair(dns::emon, dns::eday), std::pair(2, 1));
    EXPECT_TRUE(onpause());
}

// Before the first save nothing of the new character is kept, so the quit question must not come up over the intro:
// Escape goes on to the next text or card, as a tap does, and never two at once.
TEST_P(Lives, EscapeTurnsTheIntroAndTheTutorialCardsAndNeverAsksToQuit) {
    playToForm();
    robot::click(this1()["startgame/content/enterbt"]);
    for (int text = 0; text < 5; ++text) {
        robot::back(); // while the text still fades in: nothing
        robot::waitUntil([] { return this1()["blackevent"].flag("interactable"); });
        EXPECT_EQ(this1()["blackevent/Text"].text(), textOf("startevent", text));
        robot::back();
        robot::back();
        EXPECT_FALSE(this1().find("yesorno")) << "over text " << text;
    }
    for (const char* page : {"tutor0", "tutor1"}) {
        await(page);
        EXPECT_TRUE(onpause());
        robot::back();
        EXPECT_FALSE(this1().find(page));
        EXPECT_FALSE(this1().find("yesorno")) << "over " << page;
    }
    EXPECT_FALSE(onpause()) << "the last card let time run";
    EXPECT_TRUE(this1().find("timeruns"));
}

// Enter takes the marked button of every card of the first start: the language the game speaks, the welcome, the
// intro and the tutorial; on the form it is the fields' own.
// Before a language is chosen, the chooser marks the one that the system's locale speaks, and Enter takes it.
TEST_P(Lives, TheFirstChooserMarksTheSystemsLanguage) {
    const std::pair<const char*, int> locales[] = {{"zh_CN", 0}, {"en_GB", 1}, {"de_DE", 1}, {"C", 0}};
    for (const auto& [locale, marked] : locales) {
        robot::setLocale(locale);
        showsetlan(LanguageChoice::firstStart, [] {});
        EXPECT_TRUE(canvas2()[keyOf("lanchoose/bt", marked)].flag("primary")) << locale;
        EXPECT_FALSE(canvas2()[keyOf("lanchoose/bt", 1 - marked)].flag("primary")) << locale;
        if (marked == 1) shot("language-english-locale");
    }
    robot::setLocale("en_GB");
    showsetlan(LanguageChoice::firstStart, [] {});
    robot::enter();
    EXPECT_EQ(dns::sf["lan"], "1");
    robot::setLocale("C");
}

TEST_P(Lives, EnterTakesTheMarkedButtonOfEveryCardOfTheFirstStart) {
    EXPECT_TRUE(canvas2()["lanchoose/bt0"].flag("primary"));
    EXPECT_FALSE(canvas2()["lanchoose/bt1"].flag("primary"));
    if (GetParam() == 0) {
        robot::enter();
    } else {
        robot::click(canvas2()["lanchoose/bt1"]);
    }
    EXPECT_EQ(dns::sf["lan"], std::to_string(GetParam()));
    await("enter");
    shot("welcome");
    robot::enter();
    robot::waitUntil([] { return !canvas2()["mask"].shown(); });
    await("startgame");
    robot::click(this1()["startgame/content/enterbt"]);
    for (int text = 0; text < 5; ++text) {
        robot::waitUntil([] { return this1()["blackevent"].flag("interactable"); });
        EXPECT_EQ(this1()["blackevent/Text"].text(), textOf("startevent", text));
        robot::enter();
    }
    for (const char* page : {"tutor0", "tutor1"}) {
        await(page);
        robot::enter();
        EXPECT_FALSE(this1().find(page));
    }
    EXPECT_FALSE(onpause());
    showsetlan(LanguageChoice::fromSettings);
    EXPECT_TRUE(canvas2()[keyOf("lanchoose/bt", GetParam())].flag("primary"));
    shot("language-settings");
    robot::enter();
    EXPECT_FALSE(canvas2().find("lanchoose"));
    EXPECT_EQ(dns::sf["lan"], std::to_string(GetParam()));
}

TEST_P(Lives, TheFormWrapsItsChoicesAndRefusesAnEmptyName) {
    playToForm();
    const Node form = this1()["startgame/content"];
    person& player = thePlayer();
    player.birthm = 1;
    player.birthd = 31;
    const Node birth = form["bgbirth/text0"];
    robot::click(birth["mbt"]);
    EXPECT_EQ(birth["dbt"].text(), "28");
    robot::click(birth["dbt"]);
    EXPECT_EQ(std::pair(player.birthm, player.birthd), std::pair(2, 1));
    // The arrows step both ways: back past the first day to the month's last, back past January to December.
    robot::click(birth["dlbt"]);
    robot::click(birth["mlbt"]);
    robot::click(birth["mlbt"]);
    EXPECT_EQ(std::pair(player.birthm, player.birthd), std::pair(12, 28));
    robot::click(birth["drbt"]);
    robot::click(birth["mrbt"]);
    EXPECT_EQ(std::pair(birth["mbt"].text(), birth["dbt"].text()), std::pair(std::string("1"), std::string("29")));
    shot("birthday");

    player.face[FaceCell::youngBackHair] = 0;
    robot::click(form["bghair/face3/lbt"]);
    EXPECT_EQ(form["bghair/face3/Text"].text(), "7");
    robot::click(form["bghair/face3/rbt"]);
    EXPECT_EQ(player.face[FaceCell::youngBackHair], 0);

    robot::click(form["bghair/face0/cbt"]);
    robot::drag(form["colors/bg/face2/Slider"], 400, 0);
    EXPECT_EQ(player.face[FaceCell::hairValue], 300);
    shot("colours");
    robot::clickAt(540, 1600);
    EXPECT_FALSE(form["colors"].shown());
    robot::click(form["bgbody/face0/cbt"]);
    robot::back();
    EXPECT_FALSE(form["colors"].shown() || this1().find("yesorno")) << "Escape closes what a tap closes";

    // The form shows the full name as the annals will write it, family name first, as it is typed.
    robot::type(form["bgname/text0/InputField"], "Whitfield");
    robot::type(form["bgname/text1/InputField"], " Alexandrina ");
    EXPECT_THAT(form["bgfullname"].text(), testing::EndsWith("Whitfield Alexandrina"));
    shot("full-name");

    robot::type(form["bgname0/text1/InputField"], "");
    robot::click(form["enterbt"]);
    EXPECT_EQ(this1()["tip/Image/Text"].text(), dns::af["nonamer"]);
    EXPECT_TRUE(form);
}

// Under the names the form spells them as the other language will read them, as they are typed: a Chinese name in
// pinyin, a name in pinyin in the characters the name lists spell so. The player may type there herself; what she
// types stays while she changes the name above it, and it is the spelling the other language reads.
TEST_P(Lives, TheFormSpellsTheNameInTheOtherScriptAndTakesOneTypedThere) {
    const bool english = GetParam() == 1;
    playToForm();
    const Node form = this1()["startgame/content"];
    const Node family = form["bgname/text0/InputField"], given = form["bgname/text1/InputField"];
    const Node otherFamily = form["bgname1/text0/InputField"], otherGiven = form["bgname1/text1/InputField"];
    EXPECT_EQ(otherGiven.text(), root::currentNames().otherGiven);
    EXPECT_NE(otherGiven.text(), given.text()) << "the preset name has a spelling in each script";
    robot::type(family, english ? "Murong" : "慕容");
    robot::type(given, english ? "Wanqing" : "婉清");
    EXPECT_EQ(otherFamily.text(), english ? "慕容" : "Murong");
    if (english) {
        EXPECT_EQ(utf::length(otherGiven.text()), 2) << otherGiven.text();
    } else {
        EXPECT_EQ(otherGiven.text(), "Wanqing");
    }
    shot("other-script");
    const std::string hers = english ? "婉卿" : "Wan-Ching";
    robot::type(otherGiven, hers);
    robot::type(given, english ? "Wanqing" : "婉清");
    EXPECT_EQ(otherGiven.text(), hers) << "what she typed there stays";
    robot::type(otherFamily, "");
    EXPECT_EQ(otherFamily.text(), english ? "慕容" : "Murong") << "emptied and left, it follows the name again";
    playFromForm();
    EXPECT_EQ(root::spellingAsItStands(english ? 0 : 1, "hnamef2"), hers);
    EXPECT_EQ(root::spellingAsItStands(english ? 0 : 1, "hnamel0"), english ? "慕容" : "Murong");
    // The other language reads her in its own script.
    robot::click(screen()["top/timebt"]);
    dns::sf.set("lan", english ? "0" : "1");
    refreshlan();
    EXPECT_EQ(screen()["top/face/Text"].text(), english ? "慕容" + hers : "Murong " + hers);
    robot::wait(1);
    shot("other-script-switched");
}

// A name too long stays whole in its field, where the player is told how long it may be, and Confirm refuses it as
// long as it is: cut in silence, "林小雨" would become "林小" and "Montgomeryshire" "Montgomerysh". A name of blanks
// is refused as empty, and blanks around a name are dropped.
TEST_P(Lives, ANameTooLongIsKeptWholeAndRefusedAloudAndABlankOneAsEmpty) {
    const bool english = GetParam() == 1;
    playToForm();
    const Node form = this1()["startgame/content"];
    const Node given = form["bgname/text1/InputField"], era = form["bgname0/text1/InputField"];
    robot::type(form["bgname/text0/InputField"], english ? " Lin " : "\u3000林");
    robot::type(given, english ? "Montgomeryshire" : "林小雨");
    EXPECT_EQ(given.text(), english ? "Montgomeryshire" : "林小雨");
    shot("name-long");
    EXPECT_EQ(takeTip(), dns::af["namelong"]);
    robot::type(era, "   ");
    robot::click(form["enterbt"]);
    EXPECT_EQ(takeTip(), dns::af["namelong"]);
    EXPECT_EQ(given.text(), english ? "Montgomeryshire" : "林小雨") << "nothing is cut at Confirm either";
    // Fields the player has not left when she confirms are held to the same.
    given.text(english ? "Xiaoyu" : "小雨");
    robot::click(form["enterbt"]);
    EXPECT_EQ(takeTip(), dns::af["nonamer"]);
    era.text("Yongan\u3000");
    // And the same over a field that has the focus: the realm's, left long.
    form["bgname0/text0/InputField"].text("Abcdefghijklmnop");
    robot::click(form["enterbt"]);
    EXPECT_EQ(takeTip(), dns::af["namelong"]);
    EXPECT_EQ(form["bgname0/text0/InputField"].text(), "Abcdefghijklmnop");
    form["bgname0/text0/InputField"].text("Abcdefghijkl");
    shot("form-letters");
    playFromForm();
    EXPECT_FALSE(this1().find("startgame"));
    EXPECT_EQ(dns::rename(Cast::player), english ? "Lin Xiaoyu" : "林小雨");
    EXPECT_EQ(dns::helps["dyear0"], "Yongan");
    EXPECT_EQ(dns::helps["dname"], "Abcdefghijkl");
    robot::click(screen()["top/timebt"]);
    robot::wait(2);
    shot("main-letters");
}

TEST_P(Lives, ANameThatMixesCharactersAndLettersIsKeptWholeAndRefusedWhereTooLong) {
    playToForm();
    const Node form = this1()["startgame/content"], given = form["bgname/text1/InputField"];
    robot::type(given, "Lin林");
    EXPECT_EQ(given.text(), "Lin林");
    shot("name-mixed");
    if (GetParam() == 0) {
        EXPECT_EQ(takeTip(), dns::af["namemixed"]);
        robot::click(form["enterbt"]);
        EXPECT_EQ(takeTip(), dns::af["namemixed"]);
        EXPECT_EQ(given.text(), "Lin林");
        robot::type(given, "林a");
    }
    EXPECT_FALSE(this1().find("tip"));
    playFromForm();
    EXPECT_FALSE(this1().find("startgame"));
    EXPECT_EQ(dns::renamef(Cast::player), GetParam() == 0 ? "林a" : "Lin林");
}

// A second game on the same folder would mix its saves with the first one's: it says so, and reads and writes nothing.
TEST_P(Lives, ASecondGameOnTheSameFolderTouchesNothing) {
    playToMainScreen();
    saveFromSettings();
    const auto folder = [] {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root::dataFolder)) {
            if (entry.is_regular_file()) files[entry.path().string()] = readFile(entry.path().string());
        }
        return files;
    };
    const auto before = folder();
    // The game that ran is another process now, which holds the folder.
    releaseDataFolder();
    const std::string lock = root::dataFolder + "/in_use.lock";
    const int first = ::open(lock.c_str(), O_RDWR);
    ASSERT_EQ(::flock(first, LOCK_EX | LOCK_NB), 0);
    restart();
    EXPECT_EQ(takeMessage(), dns::af["alreadyrunning"]);
    EXPECT_EQ(folder(), before);
    // Once it has ended, however, the next start plays on.
    ::close(first);
    restart();
    EXPECT_TRUE(robot::waitUntil([] { return screen()["main"].onScreen(); }));
}

TEST_P(Lives, AVictoryLeadsThroughItsEndingIntoAPausedSecondLife) {
    playToMainScreen();
    const std::string name = dns::rename(Cast::player);
    robot::click(screen()["bottom/bts/bt3"]);
    showgameend();
    shot("victory");
    EXPECT_FALSE(audio::status(audio::Channel::music).started);
    robot::click(this1()["gameend/Image/bt1"]);
    for (const std::string& key : endingTextKeys(Ending::victory)) {
        robot::waitUntil([] { return this1()["blackevent"].flag("interactable"); });
        EXPECT_EQ(this1()["blackevent/Text"].text(), dns::af[key]);
        tapBlackScreen();
    }
    await("startgame");
    robot::wait(1.1);
    robot::click(this1()["startgame/content/enterbt"]);
    robot::wait(3);

    EXPECT_EQ(dns::lifenum(), 2);
    EXPECT_EQ(dns::time(), 1);
    EXPECT_EQ(screen()["top/face/Text"].text(), name);
    EXPECT_TRUE(screen()["main"].onScreen());
    EXPECT_EQ(screen()["bottom/bts"].number("bt"), 0);
    robot::click(screen()["top/timebt1"]);
    EXPECT_TRUE(robot::waitUntil([] { return dns::time() == 2; }));
}

TEST_P(Lives, AFullRestartBeginsTheFirstLifeInTheSameLanguage) {
    playToMainScreen();
    dns::setLifenum(3);
    showgameend();
    robot::click(this1()["gameend/Image/bt0"]);
    shot("question");
    robot::click(this1()["yesorno/Image/yesbt"]);
    await("startgame");
    EXPECT_EQ(dns::lifenum(), 1);
    EXPECT_EQ(dns::sf["lan"], std::to_string(GetParam()));
    EXPECT_TRUE(onpause());
}

TEST_P(Lives, TheLanguageIsAskedForOnlyOnANewInstall) {
    const std::string installId = platform::preference("uuid0");
    restart();
    EXPECT_FALSE(canvas2().find("lanchoose"));
    EXPECT_EQ(platform::preference("uuid0"), installId);
}

TEST_P(Lives, WhatALoadGivesUpIsToldInThePlayersLanguage) {
    playToMainScreen();
    saveFromSettings();
    shot("settings");
    const std::string installId = _uuid, preferences = (platform::configFolder() / "preferences.json").string();
    writeFile(preferences, "{\"uuid0\":");
    writeFile(dataFolder + "/1/ints_key.sa", "junk");
    restart();
    ASSERT_TRUE(robot::waitUntil([] { return this1().find("enter") && screen()["main"].onScreen(); }));
    EXPECT_FALSE(canvas2().find("lanchoose")) << "the saves know the language";
    shot("load-news");
    const std::string news = takeMessage();
    EXPECT_THAT(news, testing::HasSubstr(dns::af["loadolder0"]));
    EXPECT_THAT(news, testing::HasSubstr(dns::af["prefsrebuilt0"] + "preferences.damaged.json"));
    EXPECT_THAT(news, testing::HasSubstr("abandoned/1"));
    EXPECT_EQ(_uuid, installId);
    EXPECT_EQ(platform::preference("uuid0"), installId);
    EXPECT_TRUE(std::filesystem::exists(dataFolder + "/abandoned/1/1/ints_key.sa"));

    // A full disk stops time and says so once, however many saves fail.
    FullDisk full(files());
    useFileSystem(&full);
    for (int month = 0; month < 2; ++month) {
        setOnpause(false);
        savegame();
        robot::waitUntil([] { return !onsave1; });
    }
    useFileSystem(nullptr);
    EXPECT_TRUE(onpause());
    const auto children = this1().children();
    EXPECT_EQ(std::ranges::count_if(children, [](const Node& child) { return child.name() == "enter"; }), 1);
    shot("save-error");
    EXPECT_EQ(takeMessage(), dns::af["saveerr"]);
    EXPECT_EQ(swallowedFailures().at("save"), 2);
    clearSwallowedFailures();

    // With every set's settings lost, the player hears it in the language the preferences keep, not the welcome.
    for (const char* suffix : {".sa", "_backup.sa", "_backup1.sa"}) writeFile(dataFolder + "/sf_key" + suffix, "junk");
    restart();
    await("enter");
    shot("lost-game");
    EXPECT_EQ(takeMessage(), dns::af["gamelost"] + "\n" + dns::af["setaside0"] + "2" + dns::af["setaside1"]);
    await("startgame");
    EXPECT_EQ(dns::sf["lan"], std::to_string(GetParam()));
}

// A life begun again names the folder that keeps what could not be read, as every other message of a load does.
TEST_P(Lives, ALifeBegunAgainNamesTheFolderOfWhatCouldNotBeRead) {
    playToMainScreen();
    saveFromSettings();
    for (const char* suffix : {".sa", "_backup.sa", "_backup1.sa"})
        writeFile(dataFolder + "/1/ints_key" + suffix, "junk");
    restart();
    await("enter");
    EXPECT_EQ(takeMessage(), dns::af["nosavedate3"] + "\n" + dns::af["setaside0"] + "1" + dns::af["setaside1"]);
    EXPECT_TRUE(std::filesystem::exists(dataFolder + "/abandoned/1/1/ints_key.sa"));
}

TEST_P(Lives, WhenNothingTellsTheLanguageALostGameAsksForItFirst) {
    playToMainScreen();
    std::filesystem::remove(platform::configFolder() / "preferences.json");
    for (const char* suffix : {".sa", "_backup.sa", "_backup1.sa"})
        writeFile(dataFolder + "/sf_value" + suffix, "junk");
    restart();
    ASSERT_TRUE(robot::waitUntil([] { return bool(canvas2().find("lanchoose")); }));
    EXPECT_FALSE(this1().find("enter")) << "the news waits for the language";
    robot::click(canvas2()[keyOf("lanchoose/bt", GetParam())]);
    await("enter");
    EXPECT_EQ(dns::sf["lan"], std::to_string(GetParam()));
    EXPECT_THAT(takeMessage(), testing::StartsWith(dns::af["gamelost"]));
    EXPECT_EQ(platform::preference("lan"), std::to_string(GetParam()));
}

TEST_P(Lives, ALanguageChosenAfterTheLastSaveHoldsAcrossARestart) {
    const int other = 1 - GetParam();
    playToMainScreen();
    saveFromSettings();
    robot::click(screen()["config/content/bg1/bt0"]);
    robot::click(canvas2()[keyOf("lanchoose/bt", other)]);
    const std::string savebt = screen()["config/content/bg4/savebt"].text();
    restart();
    ASSERT_TRUE(robot::waitUntil([] { return screen()["main"].onScreen(); }));
    EXPECT_EQ(dns::sf["lan"], std::to_string(other));
    EXPECT_EQ(platform::preference("lan"), std::to_string(other));
    robot::click(screen()["bottom/bts/bt4"]);
    EXPECT_EQ(screen()["config/content/bg4/savebt"].text(), savebt) << "the screens speak the chosen language";
}

TEST_P(Lives, LostPreferencesLoseNoGameAndAskNothing) {
    playToMainScreen();
    const std::string installId = _uuid;
    const int time = dns::time();
    std::filesystem::remove(platform::configFolder() / "preferences.json");
    restart();
    ASSERT_TRUE(robot::waitUntil([] { return screen()["main"].onScreen(); }));
    robot::wait(1);
    EXPECT_FALSE(canvas2().find("lanchoose") || this1().find("enter"));
    EXPECT_EQ(dns::time(), time);
    EXPECT_EQ(dns::sf["lan"], std::to_string(GetParam()));
    EXPECT_EQ(platform::preference("uuid0"), installId);
}
