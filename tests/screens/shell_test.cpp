#include "screen_fixture.h"

#include <functional>
#include <ranges>
#include <set>

#include "characters/influence.h"
#include "characters/names.h"
#include "flow/prompts.h"
#include "flow/tick.h"
#include "pending/notices.h"
#include "screens/dialogs.h"
#include "screens/life/black_screen.h"
#include "screens/panels.h"
#include "screens/shell/clock.h"
#include "screens/shell/feed.h"
#include "screens/shell/main_screen.h"
#include "screens/shell/top_bar.h"
#include "screens/text/live_labels.h"
#include "screens/text/rows.h"
#include "screens/widgets.h"
#include "state/calendar.h"
#include "state/history_list.h"
#include "state/persons.h"
#include "state/purse.h"
#include "state/texts.h"
#include "state/vocabulary.h"

using namespace root;
using testing::HasSubstr;

class Shell : public ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        playToMainScreen();
    }
};
IN_BOTH_LANGUAGES(Shell);

TEST_P(Shell, TheTimeButtonsSetThePauseAndItsPicture) {
    robot::wait(0.2);
    EXPECT_FALSE(this1().find("timeruns")) << "the notice that time runs goes once the date has stopped it";
    const auto after = [](const char* button) {
        robot::click(screen()["top"][button]);
        return std::tuple(onpause(), contrlpause, screen()["top/timebt/Image"].string("sprite"));
    };
    EXPECT_EQ(after("timebt1"), std::tuple(false, true, "ui/playbt0"));
    EXPECT_EQ(after("timebt"), std::tuple(true, false, "ui/playbt1"));
    EXPECT_EQ(after("timebt"), std::tuple(false, false, "ui/playbt0"));
}

TEST_P(Shell, AQuestionRestoresThePauseButAPromptLetsTimeRun) {
    for (const bool paused : {false, true}) {
        setOnpause(paused);
        robot::back();
        EXPECT_TRUE(onpause());
        robot::click(this1()["yesorno/Image/nobt"]);
        EXPECT_FALSE(this1().find("yesorno"));
        EXPECT_EQ(onpause(), paused);
    }
    dns::ints.set("suitor", Cast::commander);
    showyn(Prompt::armyTally, {Segment::name(Cast::commander), dns::af["eventp90"]});
    shot("prompt");
    robot::back();
    EXPECT_TRUE(this1().find("yesornowithrect")) << "a turn of the story is answered only by its buttons";
    EXPECT_FALSE(this1().find("yesorno")) << "and nothing is asked over it";
    EXPECT_EQ(this1()["yesornowithrect/Image/content/namebt0/Text"].text(), dns::rename(Cast::commander));
    EXPECT_EQ(this1()["yesornowithrect/Image/content/text0"].text().starts_with(' '), GetParam() == 1);
    robot::click(this1()["yesornowithrect/Image/yesbt"]);
    EXPECT_EQ(dns::ints[Holding::secondArmyTally], 1);
    // What the answer tells holds time until it is read; then time runs on.
    ASSERT_TRUE(this1().find("tip"));
    robot::click(this1()["tip"]);
    EXPECT_FALSE(onpause());
}

// Escape answers the question that is open as its answer that changes nothing does, acknowledges a message and
// closes a tip; only over the game itself does it ask whether to quit, and a second Escape says no.
TEST_P(Shell, EscapeAnswersWhatIsOpenAndAsksToQuitOnlyOverTheGame) {
    int acknowledged = 0;
    const std::pair<std::function<void()>, const char*> popups[] = {
        {[] { showask("?", [] { ADD_FAILURE() << "Escape said yes"; }); }, "yesorno"},
        {[&] { showenter("!", [&] { ++acknowledged; }); }, "enter"},
        {[] { showtip("."); }, "tip"},
    };
    for (const auto& [open, name] : popups) {
        open();
        robot::back();
        EXPECT_FALSE(this1().find(name)) << name;
        EXPECT_FALSE(this1().find("yesorno")) << "over " << name;
    }
    EXPECT_EQ(acknowledged, 1);
    robot::back();
    EXPECT_THAT(this1()["yesorno/Image/Text"].text(), testing::StartsWith(dns::af["askquit"]));
    robot::back();
    EXPECT_FALSE(this1().find("yesorno"));
}

// Enter takes the marked answer of a question and the one button of a message or a tip. Where yes throws something
// away, as leaving the game loses what was played since the save, or starting over the saves, no is the marked
// answer, in lacquer, and Enter takes it; on a turn of the story neither is marked and Enter does nothing.
TEST_P(Shell, EnterTakesTheMarkedAnswerAndNoWhereYesThrowsSomethingAway) {
    int yes = 0, acknowledged = 0;
    showask("?", [&] { ++yes; });
    EXPECT_TRUE(this1()["yesorno/Image/yesbt"].flag("red"));
    robot::enter();
    EXPECT_FALSE(this1().find("yesorno"));
    showenter("!", [&] { ++acknowledged; });
    robot::enter(/*keypad=*/true);
    EXPECT_FALSE(this1().find("enter"));
    showtip(".");
    robot::enter();
    EXPECT_FALSE(this1().find("tip"));
    EXPECT_EQ(std::pair(yes, acknowledged), std::pair(1, 1));

    const auto answersNo = [](const char* what) {
        const Node question = this1()["yesorno/Image"];
        EXPECT_TRUE(question["nobt"].flag("red")) << what;
        EXPECT_FALSE(question["yesbt"].flag("red")) << what;
        robot::enter();
        EXPECT_FALSE(this1().find("yesorno")) << what << ": Enter says no";
    };
    robot::back();
    shot("quit");
    answersNo("quit");
    robot::click(screen()["bottom/bts/bt4"]);
    robot::click(screen()["config/content/bg4/restartbt"]);
    shot("restart");
    answersNo("start over");
    EXPECT_TRUE(screen().find("config")) << "the game goes on";

    dns::ints.set("suitor", Cast::commander);
    showyn(Prompt::armyTally, {Segment::name(Cast::commander), dns::af["eventp90"]});
    for (const char* answer : {"yesbt", "nobt"})
        EXPECT_FALSE(this1()["yesornowithrect/Image"][answer].flag("red"))
            << answer << " is marked on a turn of the story";
    robot::enter();
    EXPECT_TRUE(this1().find("yesornowithrect"));
    robot::click(this1()["yesornowithrect/Image/nobt"]);
}

// The quit question says when the game was last saved, for a player who may believe that a save covers more than it
// does; it follows a save asked for, and the date of a loaded game.
TEST_P(Shell, TheQuitQuestionSaysWhenTheLastSaveWas) {
    const auto quitQuestionText = [] {
        robot::back();
        const std::string text = this1()["yesorno/Image/Text"].text();
        robot::back();
        return text;
    };
    const std::string firstSave = dns::gettimes(dns::time(), true, false, false);
    EXPECT_THAT(quitQuestionText(), HasSubstr(firstSave));
    setOnpause(false);
    robot::waitUntil([] { return dns::getdaynum(dns::time()) == 3; });
    setOnpause(true);
    const std::string later = dns::gettimes(dns::time(), true, false, false);
    EXPECT_THAT(quitQuestionText(), AllOf(HasSubstr(firstSave), testing::Not(HasSubstr(later))));
    robot::click(screen()["bottom/bts/bt4"]);
    robot::click(screen()["config/content/bg4/savebt"]);
    robot::waitUntil([] { return !onsave1; });
    robot::click(screen()["config/content/bg4/quitbt"]);
    EXPECT_THAT(this1()["yesorno/Image/Text"].text(), HasSubstr(later));
    robot::back();
    restart();
    ASSERT_TRUE(robot::waitUntil([] { return screen()["main"].onScreen(); }));
    EXPECT_THAT(quitQuestionText(), HasSubstr(later));
}

TEST_P(Shell, AnOverlongTipIsReadPageByPageWithNothingLost) {
    std::string text, read;
    for (int line = 0; line < 90; ++line) text += keyOf("第", line, "行 <i>line</i>\n");
    showtip("replaced");
    showtip(text);
    int pages = 0;
    std::vector<std::string> hints;
    for (; this1().find("tip") && pages < 10; ++pages) {
        EXPECT_LE(this1()["tip/Image"].height(), screen().height());
        read += this1()["tip/Image/Text"].text();
        hints.push_back(this1()["tip/Image/hint"].text());
        robot::click(this1()["tip"]);
    }
    EXPECT_EQ(read, text);
    EXPECT_THAT(pages, testing::AllOf(testing::Ge(3), testing::Le(4)));
    // Each page says what a tap does.
    ASSERT_EQ(std::ssize(hints), pages);
    EXPECT_EQ(hints.back(), dns::af["tiptapclose"]);
    hints.pop_back();
    EXPECT_THAT(hints, testing::Each(dns::af["tiptapmore"]));
}

TEST_P(Shell, HelpComesRoundAfterTwentyTexts) {
    std::vector<std::string> seen;
    for (int tap = 0; tap < 21; ++tap) {
        robot::click(screen()["top/helpbt"]);
        seen.push_back(this1()["tip/Image/Text"].text());
        if (tap == 3) shot("help");
        robot::click(this1()["tip"]);
    }
    EXPECT_EQ(seen.back(), dns::af["helpsave"]);
    EXPECT_EQ(std::set(seen.begin(), seen.end()).size(), 20U);
}

TEST_P(Shell, TimeWaitsForTheFeedWhichKeepsItsNewestFiftyRowsOnTop) {
    const Node content = screen()["main/lrect/content"];
    for (int row = 0; row < 60; ++row)
        forshowpasthis.push_back(gethistoty0(std::to_string(row), RowKind::feed).hide().moveTo(content));
    robot::waitUntil([] { return forshowpasthis.size() == 59; });
    setOnpause(false);
    robot::frames(58);
    EXPECT_EQ(forshowpasthis.size(), 1U);
    robot::frames();
    EXPECT_EQ(dns::time(), 1);
    ASSERT_EQ(content.children().size(), 50U);
    EXPECT_EQ(content.children().front()["text1"].text(), "59");
    EXPECT_EQ(content.children().back()["text1"].text(), "10");
    robot::wait(1.02);
    EXPECT_EQ(dns::time(), 2) << "the missed turn is not made up";
}

// The influence at the top is the world's as the last slot left it, so that with time stopped a redraw shows the same
// figure; a language switch redraws everything and changes no figure of the world, the kept influence among them.
TEST_P(Shell, TheInfluenceShownIsWhereTheSlotLeftItAndALanguageSwitchChangesNoFigure) {
    const auto shown = [] {
        const std::string text = screen()["top/life/Text"].text();
        return std::stoi(text.substr(text.rfind(' ') + 1));
    };
    int moved = 0;
    for (int slot = 0; slot < 120; ++slot) {
        const int before = influenceNow(thePlayer());
        addtime();
        answerPrompt(false);
        ASSERT_EQ(shown(), influenceNow(thePlayer())) << "after slot " << slot;
        moved += influenceNow(thePlayer()) != before;
    }
    EXPECT_GT(moved, 0) << "her influence moved in none of the slots, so none showed whether the figure follows it";
    setOnpause(true);
    const auto dowagersInfluence = [] {
        showinfo(Cast::dowager, /*ispast=*/false);
        return this1()["info/bg/content/text8/text0"].text();
    };
    const std::string dowagers = dowagersInfluence();
    // A kept figure that no reckoning would give: a redraw that worked it out again and kept it would overwrite it.
    thePlayer().eff = -7;
    who(Cast::dowager).eff = -7;
    const int before = shown();
    dns::sf.set("lan", std::to_string(1 - GetParam()));
    refreshlan();
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(dowagersInfluence(), dowagers);
    EXPECT_EQ(std::pair(thePlayer().eff, who(Cast::dowager).eff), std::pair(-7, -7));
}

// A tip of a turn of her life comes on its day at the fastest pace, with a sheet open: her sixteenth birthday is told
// that morning, over the sheet, and is there to be tapped away.
TEST_P(Shell, ATipComesOnItsDayAtTheFastestPace) {
    dns::sf.set("speed", "0");
    refreshspeed();
    person& player = thePlayer();
    player.setAge(15);
    player.birthm = dns::emon;
    player.birthd = dns::eday + 3;
    showinfo(Cast::player, /*ispast=*/false);
    setOnpause(false);
    ASSERT_TRUE(robot::waitUntil([] { return thePlayer().age() == 16; }));
    EXPECT_EQ(std::pair(dns::emon, dns::eday), std::pair(player.birthm, player.birthd));
    EXPECT_EQ(this1()["tip/Image/Text"].text(), dns::af["age16tip"]);
    // The notice holds its day until it is read: time does not run on under it, and a tip over it keeps that.
    const int day = dns::time();
    robot::wait(3);
    EXPECT_EQ(dns::time(), day) << "time ran on under the notice";
    showtip("…");
    robot::click(this1()["info/bg/content/text10/namebt"]);
    EXPECT_FALSE(this1().find("tip")) << "the tip was on top, where the click landed";
    EXPECT_EQ(infoid, Cast::player);
    EXPECT_FALSE(onpause()) << "time runs again once the notice is read";
    robot::wait(1);
    EXPECT_GT(dns::time(), day);
}

TEST_P(Shell, MoneyIsShownInLargerUnitsAndExplained) {
    const std::tuple<int, const char*, const char*> amounts[] = {{100'000, "100000", "100000"},
                                                                 {199'999, "19万", "190K"},
                                                                 {10'000'000, "1000万", "10000K"},
                                                                 {10'000'001, "1000万", "10M"}};
    for (const auto& [amount, chinese, english] : amounts) {
        setMoney(amount);
        EXPECT_EQ(screen()["top/money/Text"].text(), GetParam() == 0 ? chinese : english);
    }
    dns::ints.set(Holding::estates, 7);
    robot::click(screen()["top/money/bt"]);
    shot("accounts");
    EXPECT_THAT(this1()["tip/Image/Text"].text(),
                HasSubstr(typography::join(dns::af["moneys0"], "7") + dns::af["moneys1"]));
}

TEST_P(Shell, ANameIsStarredAndAnUnknownOneLeftOut) {
    const Node row = gethistoty1({Segment::name(999'999), Segment::name(Cast::dowager), Segment::name(Cast::player)},
                                 /*ispast=*/false, RowKind::feed);
    std::vector<std::string> names;
    for (const Node& button : row["content"].children()) names.push_back(button["Text"].text());
    EXPECT_THAT(names, testing::ElementsAre(dns::rename(Cast::dowager) + "★", dns::rename(Cast::player)));
}

TEST_P(Shell, LiveLabelsFollowTheirValues) {
    const Node label = this1().add("ui/text0");
    const auto shown = [&label] { return robot::frames(), label.text(); };
    showloyalty(label, Cast::dowager);
    who(Cast::dowager).loyalty.set(Cast::player, 130);
    EXPECT_EQ(shown(), "100");
    who(Cast::dowager).loyalty.set(Cast::player, -35);
    EXPECT_EQ(shown(), "-35");
    showlove(label, 999'999);
    EXPECT_EQ(shown(), "-35");

    dns::floats.set("x", 9999.999F);
    showfloats(label, "x");
    EXPECT_EQ(shown(), "10000.00");
    showfloatstoint(label, "x");
    EXPECT_EQ(shown(), "9999");
    dns::ints.set("x", 125'000);
    showints(label, "x");
    EXPECT_EQ(shown(), GetParam() == 0 ? "12.50万" : "125.00K");
}

TEST_P(Shell, ChangeNoticesComeOneAtATime) {
    addchangelo({ChangeNotice::skill, Skill::music, 5});
    addchangelo({ChangeNotice::loyalty, Cast::dowager, -3});
    ASSERT_TRUE(robot::waitUntil([] { return lotexts.size() == 1; }));
    robot::wait(0.7);
    EXPECT_THAT(this1()["lotexta"].text(), HasSubstr("+5"));
    robot::wait(0.1);
    EXPECT_THAT(this1()["lotexta"].text(), HasSubstr("-3"));
    EXPECT_EQ(this1()["lotexta"].string("ink"), "#00495c82");
    shot("notice");
}

TEST_P(Shell, NoNoticeFloatsOverTheNightOfTheEnding) {
    showblackeventbg();
    showblackevent("…", [] {});
    for (const int id : dns::persons.ids() | std::views::take(6)) addchangelo({ChangeNotice::loyalty, id, -1});
    robot::wait(1);
    EXPECT_TRUE(lotexts.empty());
    EXPECT_EQ(this1()["lotexta"].number("opacity"), 0) << this1()["lotexta"].text();
    shot("ending-night");
}

TEST_P(Shell, NoticesOfOneFeelingAreGatheredAndStaleOnesDropped) {
    for (int day = 0; day < 5; ++day) addchangelo({ChangeNotice::loyalty, Cast::dowager, +1});
    addchangelo({ChangeNotice::love, Cast::dowager, +2});
    addchangelo({ChangeNotice::love, Cast::dowager, -2});
    ASSERT_EQ(lotexts.size(), 1) << "five of one feeling are one notice, and a change that came to nothing none";
    // Time run fast queues more notices than the pace can show; those that have waited some seconds are dropped.
    for (const int id : dns::persons.ids() | std::views::take(20)) addchangelo({ChangeNotice::loyalty, id, -1});
    robot::wait(0.8);
    EXPECT_THAT(this1()["lotexta"].text(), HasSubstr("+5"));
    robot::wait(3.5);
    EXPECT_TRUE(lotexts.empty()) << lotexts.size() << " still waiting";
}

// Run fast, time gives more notices than can be read; when it stops, those of earlier turns are past and dropped, and
// those of its last moment, or of what the player does while it stands, are still told.
TEST_P(Shell, NoticesOfTurnsBeforeTimeStoppedAreDropped) {
    spawnWait = 0.1F;
    setOnpause(false);
    for (const int id : dns::persons.ids() | std::views::take(6)) addchangelo({ChangeNotice::loyalty, id, -1});
    const int queued = dns::time();
    ASSERT_TRUE(robot::waitUntil([queued] { return dns::time() > queued; }));
    setOnpause(true);
    addchangelo({ChangeNotice::skill, Skill::music, 5});
    ASSERT_GE(lotexts.size(), 2U) << "some of the earlier notices are still waiting";
    robot::wait(0.8);
    EXPECT_THAT(this1()["lotexta"].text(), HasSubstr("+5"));
    EXPECT_TRUE(lotexts.empty()) << lotexts.size() << " still waiting";
}

TEST_P(Shell, TheFeedTellsOfTheFirstWeeks) {
    spawnWait = 0.1F;
    robot::click(screen()["top/timebt"]);
    ASSERT_TRUE(robot::waitUntil([] { return dns::eday == 28; }));
    robot::click(screen()["top/timebt"]);
    robot::wait(1);
    EXPECT_THAT(robot::texts(screen()["main/lrect"]), HasSubstr(dns::rename(Cast::player)));
    shot("main");
}

// New rows come on top of the feed; while the pointer rests on it, the view goes along with them, so that the row
// under the pointer stays there, and it goes back to the newest once the pointer leaves.
TEST_P(Shell, TheFeedStaysPutUnderAPointerThatRestsOnIt) {
    const Node view = screen()["main/lrect"], rows = view["content"];
    const auto top = [view](const Node& row) {
        view.layOut();
        return row.number("y") - view.number("contentY");
    };
    spawnWait = 0.1F;
    setOnpause(false);
    ASSERT_TRUE(robot::waitUntil([rows] { return rows.children().size() >= 12; }));
    setOnpause(true);
    robot::wait(0.5);
    const Node read = rows.children()[1]; // the newest but one, near the top
    robot::pointTo(read);
    const double at = top(read);
    const std::size_t before = rows.children().size();
    // Rows come as time would bring them, while it stands, so that no question comes over the feed meanwhile.
    for (int record = dns::allhistory.Count() - 1; record >= 0 && rows.children().size() < before + 3; --record)
        addpasthis(dns::allhistory.st(record));
    robot::wait(0.5);
    ASSERT_GE(rows.children().size(), before + 3);
    EXPECT_EQ(top(read), at);
    robot::pointTo({});
    robot::wait(0.5);
    EXPECT_EQ(view.number("contentY"), 0) << "the newest rows are in view again";
}

TEST_P(Shell, APagedListAsksForOnePageEachTimeItsEndIsReached) {
    const Node view = screen()["main/lrect"];
    int pages = 0;
    const auto addPage = [&] {
        ++pages;
        view.set("onset", false);
        for (int row = 0; row < 30; ++row) gethistoty0("row", RowKind::page).moveTo(view["content"]);
        seton(view);
    };
    pageAtEnd(view, addPage);
    addPage();
    robot::frames(5);
    EXPECT_EQ(pages, 1);
    view.layOut().scrollTo(0);
    robot::frames(5);
    EXPECT_EQ(pages, 2);
}

TEST_P(Shell, TheMonthlySaveHoldsTimeForASecond) {
    setOnpause(false);
    spawnWait = 0.1F;
    savegame();
    shot("saving");
    robot::wait(0.95);
    EXPECT_EQ(dns::time(), 1);
    robot::wait(0.3);
    EXPECT_GT(dns::time(), 1);
    EXPECT_FALSE(this1().find("helps1"));
}

TEST_P(Shell, AClickDuringTheSaveNoticeStillCounts) {
    savegame();
    robot::wait(0.2);
    ASSERT_TRUE(this1().find("helps1"));
    robot::click(screen()["bottom/bts/bt1"]);
    EXPECT_TRUE(screen()["sch"].onScreen());
    robot::click(screen()["top/timebt"]);
    EXPECT_FALSE(onpause());
    robot::wait(1);
}
