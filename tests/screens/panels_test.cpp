/*
 * Presses the tabs below the main screen as a player would and compares what the panels show with
 * the game state behind them. Each test starts on the main screen, opens a tab through open, acts
 * on the Node it gets back and checks both sides, as with rows(list) against outingList(). State
 * is often set directly through dns, who or thePlayer, and the tab is then pressed so that the
 * panel is filled from it. The tests run once per language, with GetParam() 0 for Chinese and 1
 * for English, so expected texts come from dns::af or are spelled out for both.
 */
#include "screen_fixture.h"

#include "flow/tick.h"
#include "platform/audio.h"
#include "platform/system.h"
#include "player/lessons.h"
#include "player/outings.h"
#include "screens/panels.h"
#include "screens/panels/categories.h"
#include "screens/shell/clock.h"
#include "state/calendar.h"
#include "state/cipher.h"
#include "state/persons.h"
#include "state/plans.h"
#include "state/texts.h"
#include "state/vocabulary.h"

using namespace root;
using testing::ElementsAre;
using testing::EndsWith;

namespace {

class Panels : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        playToMainScreen();
    }

    /// Presses a tab and gives the content of its panel.
    static Node open(const std::string& panel) {
        // at() throws for a name that is not in the map, so a mistyped panel fails here instead of
        // pressing some other button. "sch" presses bottom/bts/bt1.
        const std::map<std::string, int> tabs{{"sch", 1}, {"people", 2}, {"item", 3}, {"config", 4}};
        robot::click(screen()[keyOf("bottom/bts/bt", tabs.at(panel))]);
        return screen()[panel]["content"];
    }
    /// The names of the rows in a container, from the top.
    static std::vector<std::string> rows(const Node& container) {
        // A press may have just moved a row, so the wait lets the move finish before y is read.
        robot::wait(0.3);
        std::vector<Node> children = container.children();
        // The order of the children need not be the order on screen, so the rows are sorted by y,
        // smallest first. Rows with an equal y keep the order of the children.
        std::ranges::stable_sort(children, {}, [](const Node& row) { return row.number("y"); });
        std::vector<std::string> names;
        for (const Node& row : children) names.push_back(row.name());
        return names;
    }
};

TEST_P(Panels, OutingsMoveAndKeepTheirSwitch) {
    Node list = open("sch")["bg0"];
    // The ends of the list are limits: the first row cannot go up and the last cannot go down.
    // Place 1 shows no switch either.
    EXPECT_FALSE(list["sch0bt1/bt"].shown() || list["sch0bt1/upbt"].flag("interactable") ||
                 list["sch0bt4/downbt"].flag("interactable"));
    robot::click(list["sch0bt3/bt"]);
    // Row names carry the number of the place, not its position: one step up for place 3 turns 1,
    // 2, 3, 4 into 1, 3, 2, 4, and its row is still sch0bt3.
    robot::click(list["sch0bt3/upbt"]);
    EXPECT_THAT(rows(list), ElementsAre("sch0bt1", "sch0bt3", "sch0bt2", "sch0bt4"));
    EXPECT_THAT(outingList(), ElementsAre(1, 3, 2, 4));
    EXPECT_EQ(list["sch0bt1/text0"].text(), dns::af["location1"]);

    // The switch pressed above must survive both the change of age and a new press of the tab:
    // place 3 stays off while the label of place 1 changes.
    thePlayer().setAge(18);
    list = open("sch")["bg0"];
    EXPECT_EQ(list["sch0bt1/text0"].text(), dns::af["location1_1"]);
    EXPECT_EQ(list["sch0bt3/bt"].text(), dns::af["schoff"]);
    EXPECT_FALSE(dns::checklocation(3));

    // The list changes under the open tab.
    dns::removelocation(3);
    // Without place 3 the order is 1, 2, 4, and 7 joins at the end. The press on row 2 then swaps
    // it with 4, giving 1, 4, 2, 7. The tab is not pressed again, so the open panel itself has to
    // follow the change.
    dns::addlocation(7);
    robot::click(list["sch0bt2/downbt"]);
    EXPECT_THAT(outingList(), ElementsAre(1, 4, 2, 7));
    EXPECT_THAT(rows(list), ElementsAre("sch0bt1", "sch0bt4", "sch0bt2", "sch0bt7"));

    for (int place = 1; place <= 10; ++place) dns::addlocation(place);
    open("sch");
    shot("schedule-outings");
}

TEST_P(Panels, LessonsLeadToTheirTutorsAndEndWithThem) {
    // The lessons added below are expected under the keys first, first + 1 and first + 2, in the
    // order of the calls. max keeps first at 1 when dns::sch is empty.
    const int mother = thePlayer().mo, first = std::max<int>(1, dns::sch.size());
    person& late = who(Cast::informant);
    for (const int skill : {Skill::music, Skill::chess}) who(mother).sete(skill, 9000);
    dns::addsubject({Skill::music, mother, 0, 3, 1});
    dns::addsubject({Skill::dance, late.id, 0, 4, 1});
    dns::addsubject({Skill::chess, mother, 1, 25, 2});
    // The tutor dies after the lesson is entered, so key first + 1 has to drop out of both the
    // rows and lessonList().
    late.live = false;

    const Node content = open("sch"), music = content[keyOf("bg1/sch1bt", first)];
    // One press is enough to bring music below chess, because the dance lesson entered between
    // them no longer counts: first, first + 2 becomes first + 2, first.
    robot::click(music["downbt"]);
    EXPECT_THAT(rows(content["bg1"]), ElementsAre(keyOf("sch1bt", first + 2), music.name()));
    EXPECT_THAT(lessonList(), ElementsAre(first + 2, first));
    EXPECT_EQ(music["text1"].text(), GetParam() ? "Every ten days, day 3, morning" : "每旬第3日早晨");
    robot::click(music["bt"]);
    EXPECT_TRUE(isLessonOff(first));
    shot("schedule");
    robot::click(content["bt1/helpbt"]);
    EXPECT_EQ(takeTip(), dns::af["helpsch1"]);
    robot::click(music["text2/namebt"]);
    EXPECT_EQ(infoid, mother);
}

TEST_P(Panels, ItemsShowTokensFirstAndWhatIsPromised) {
    // An item with a count of 0 gets no row, which leaves the placeholder alone in the list.
    dns::ints.set("item0", 0);
    EXPECT_THAT(rows(open("item")), ElementsAre("noitem"));
    shot("items-none");

    // The keys are set out of order. The panel must put pitem1 ahead and sort the others by
    // number; sorted as text, item13 would come before item3.
    for (const char* key : {"item35", "item3", "item13", "pitem1"}) dns::ints.set(key, 3);
    dns::preparties.set(7, {500, 0, 0, thePlayer().mo});
    // A gift is stored as the number of the item plus one: 4 promises item3, and 14 would promise
    // item13. Party 7 is entered in dns::preparties, so item3 gets its (-1), while the gift for
    // party 8 must leave item13 unmarked.
    dns::ints.set("partygift7", 4);
    dns::ints.set("partygift8", 14); // that party is off
    const Node list = open("item");
    EXPECT_THAT(rows(list), ElementsAre("pitem1", "item3", "item13", "item35"));
    // The count follows the sign of times, ×, in either language (a Latin X reads as a letter), and the promised pieces
    // follow the count directly.
    const std::string times = " × ";
    // The promised piece is still part of the count: 3 held with 1 promised reads 3(-1), not 2.
    EXPECT_THAT(list["item3"].text(), EndsWith(times + "3(-1)"));
    EXPECT_THAT(list["item13"].text(), EndsWith(times + "3"));
    shot("items");
}

TEST_P(Panels, OneCategoryIsOpenAtATimeAndTheDeadCanBeHidden) {
    const Node content = open("people");
    shot("people-folded");
    const std::string father = keyOf("bg4/face", thePlayer().fa);
    robot::click(content["bt4"]);
    // This Node is kept while the row is folded and opened again. If the panel built a new tile
    // instead, the kept one would not be back on screen.
    const Node tile = content[father];
    EXPECT_TRUE(tile.flag("dead"));
    robot::wait(1);
    shot("people-family");
    robot::click(content["bt5"]);
    EXPECT_FALSE(tile.onScreen());
    robot::click(content["bt4"]);
    EXPECT_TRUE(tile.onScreen() && !content["bg5"].shown()) << "the same tile comes back";

    // This button takes the dead out of the rows but leaves the open row open, so the next press
    // on bt4 folds it.
    robot::click(screen()["top/peoplebt"]);
    EXPECT_FALSE(content.find(father));
    EXPECT_EQ(screen()["top/peoplebt"].text(), dns::af["peoplebt1"]);
    robot::click(content["bt4"]);
    EXPECT_FALSE(content["bg4"].shown());

    // The star is what brings her mother into row 1, so it is set before that row is opened.
    who(thePlayer().mo).setOnstar(Star::close);
    robot::click(content["bt1"]);
    robot::click(content[keyOf("bg1/face", thePlayer().mo, "/namebt")]);
    EXPECT_EQ(infoid, thePlayer().mo);
}

// The dead bear no title that only the living hold, on their cards as on their sheets: her father, whom the world
// keeps as a man of the imperial house, and the Emperor are the late Emperor, her mother the late Empress Dowager.
TEST_P(Panels, TheDeadBearNoTitleOfTheLivingOnCardOrSheet) {
    const int father = thePlayer().fa, mother = thePlayer().mo;
    // The text infolatedowager fits only a late Empress Dowager, so the test stops here if her
    // mother holds another office.
    ASSERT_EQ(who(mother).job(), Office::empressDowager);
    // Her father is left out of this loop because he is dead from the start.
    for (const int id : {mother, Cast::ruler}) {
        who(id).live = false;
        who(id).mark(Flag::metPlayer);
    }
    const std::pair<int, const char*> late[] = {
        {father, "infolateruler"}, {mother, "infolatedowager"}, {Cast::ruler, "infolateruler"}};
    for (const auto& [id, key] : late) {
        const Node content = open("people");
        // A person may have a card in some rows and not in others, so each row is opened and any
        // card found is checked. The count keeps the test from passing when no card turns up at
        // all.
        int cards = 0;
        for (int row = 0; row < Category::count; ++row) {
            robot::click(content[keyOf("bt", row)]);
            const Node card = content.find(keyOf("bg", row, "/face", id));
            if (!card) continue;
            ++cards;
            EXPECT_EQ(card["text1"].text(), dns::af[key]) << "card of " << id << " in row " << row;
        }
        EXPECT_GT(cards, 0) << id << " has a card in no row";
        showinfo(id, /*ispast=*/false);
        EXPECT_EQ(this1()["info/text2/Text"].text(), dns::af[key]) << "sheet of " << id;
        // The sheet is looked up by its name, so it has to go before the next round opens another
        // one under the same name.
        this1()["info"].destroy();
    }
    const Node content = open("people");
    robot::click(content["bt4"]);
    robot::wait(1);
    shot("people-late");
    // Takes back the two deaths made above. Her father's was not made here, so he stays as he was.
    for (const int id : {mother, Cast::ruler}) who(id).live = true;
}

TEST_P(Panels, ALongCategoryFillsInAndShowsHeartsOnlyBetweenAdults) {
    for (person& p : dns::persons) p.mark(Flag::metPlayer);
    const auto hearts = [] {
        const Node content = open("people");
        robot::click(content["bt7"]);
        // A long row is filled in bit by bit, so the wheel is turned many times before the tiles
        // are counted. Comparing the count with the size of the category shows that none is
        // missing.
        for (int turn = 0; turn < 200; ++turn) robot::wheel(screen()["people"], -3);
        const std::vector<Node> tiles = content["bg7"].children();
        EXPECT_EQ(std::ssize(tiles), peopleCategories()[Category::officials].size());
        return std::ranges::count_if(tiles, [](const Node& tile) { return tile["heart"].shown(); });
    };
    EXPECT_EQ(hearts(), 0);
    // Only her age changes between the two counts, so the hearts that appear must come from it.
    thePlayer().setAge(25);
    EXPECT_GT(hearts(), 0);
    robot::click(open("people")["bt7"]);
    robot::wait(2);
    shot("people");
}

TEST_P(Panels, SettingsTakeEffectAtOnceAndReturnWithTheSave) {
    const Node content = open("config");
    EXPECT_EQ(content["bg0/text0/Text"].text(), _uuid);
    EXPECT_FLOAT_EQ(spawnWait, 0.8F);
    // The loop further down picks a different option in each of these four groups, so the later
    // checks cannot pass on a setting that was there from the start.
    for (const char* initial : {"bg2/text0/bt0", "bg3/text0/bt2", "bg7/text0/bt0", "bg8/text0/bt2"})
        EXPECT_TRUE(content[initial].flag("selected")) << initial;
    shot("settings");

    for (const char* option : {"bg2/text0/bt1", "bg3/text0/bt0", "bg7/text0/bt1", "bg8/text0/bt0"}) {
        robot::click(content[option]);
        EXPECT_TRUE(content[option].flag("selected")) << option;
        // The first time the fastest pace is chosen, the player hears of the button that runs time until she is needed.
        if (option == std::string("bg3/text0/bt0")) {
            shot("fastest-pace");
            EXPECT_EQ(takeTip(), dns::af["fastpacetip"]);
        }
    }
    // Going to another pace and back chooses the fastest a second time, which must not bring the
    // tip again. It also leaves bt0 selected, the pace that gives a spawnWait of 0.1 after the
    // restart.
    robot::click(content["bg3/text0/bt1"]);
    robot::click(content["bg3/text0/bt0"]);
    EXPECT_FALSE(this1().find("tip")) << "once is enough";
    EXPECT_FALSE(content["bg3/text0/bt2"].flag("selected"));
    EXPECT_EQ(content["bg3/text1"].text(), dns::af["config5t0"]) << "the sentence under the pace says what it means";
    EXPECT_EQ(audio::status(audio::Channel::music).volume, 0);
    EXPECT_EQ(audio::status(audio::Channel::click).volume, 0.5F);
    robot::click(content["bg8/text0/helpbt"]);
    EXPECT_EQ(takeTip(), dns::af["config10help"]);
    robot::click(content["bg4/savebt"]);
    robot::wait(1.5);

    // The music is turned up by hand so that a volume of 0 after the restart must have been put
    // back from the settings. Left at 0, it would pass even if nothing had restored it.
    audio::setVolume(audio::Channel::music, 0.5F);
    restart();
    ASSERT_TRUE(robot::waitUntil([] { return screen()["top"].shown(); }));
    EXPECT_FLOAT_EQ(spawnWait, 0.1F);
    EXPECT_EQ(audio::status(audio::Channel::music).volume, 0);
    EXPECT_EQ(dns::sf["ftext"] + dns::sf["ftext1"], "10");
}

TEST_P(Panels, PresetNamesFollowTheLanguageAndTypedOnesKeepTheirBlanks) {
    // Gives the name shown at the top and year 1 as the calendar writes it, joined by a bar. The
    // paths are looked up from screen() in each call, so no Node is held across a change of
    // language.
    const auto choose = [](int language) {
        robot::click(screen()["config/content/bg1/bt0"]);
        robot::click(canvas2()[keyOf("lanchoose/bt", language)]);
        return screen()["top/face/Text"].text() + '|' + dns::getyearfromnum(1);
    };
    open("config");
    // These are presets, entered in Chinese in both runs. English spells them in Latin letters,
    // and going back to Chinese must give the same characters again.
    dns::helps.set("hnamel0", "皇甫");
    dns::helps.set("hnamef2", "明昭");
    dns::helps.set("dyear0", "永安");
    EXPECT_EQ(choose(1), "Huangfu Mingzhao|Yongan 1, ");
    EXPECT_EQ(choose(0), "皇甫明昭|永安元年 ");

    // These are not presets, so they stay as typed in either language. In Chinese the typed names
    // keep the blank between them, which 皇甫明昭 does not have, and only the wording of the year
    // changes, from 1 to 元年.
    dns::helps.set("hnamel0", "Brontë");
    dns::helps.set("hnamef2", "Émilie");
    dns::helps.set("dyear0", "Dawn");
    EXPECT_EQ(choose(1), "Brontë Émilie|Dawn 1, ");
    EXPECT_EQ(choose(0), "Brontë Émilie|Dawn 元年 ");
}

TEST_P(Panels, SettingsChangeTheLanguageAndAskBeforeStartingOver) {
    platform::setPreference("homeurl", "https://example.org");
    const std::string before = open("config")["bg4/savebt"].text();
    robot::click(screen()["config/content/bg1/bt0"]);
    // 1 - GetParam() is the other language: 1 in the Chinese run and 0 in the English one.
    robot::click(canvas2()[keyOf("lanchoose/bt", 1 - GetParam())]);
    const Node content = screen()["config/content"];
    EXPECT_NE(content["bg4/savebt"].text(), before);
    EXPECT_TRUE(content["bg5/text0/bt0"].flag("interactable") && content["bg6/bt"].flag("interactable"));
    EXPECT_FALSE(content["bg5/text0/bt1"].flag("interactable"));
    screen()["config"].scrollTo(0);
    shot("settings-foot");

    // "No" is tried first because it must leave the settings usable for a second press, while
    // "yes" leads away to startgame.
    robot::click(content["bg4/restartbt"]);
    robot::click(this1()["yesorno/Image/nobt"]);
    EXPECT_TRUE(content.onScreen());
    robot::click(content["bg4/restartbt"]);
    robot::click(this1()["yesorno/Image/yesbt"]);
    EXPECT_TRUE(await("startgame").onScreen());
}

// Opened from the settings, the language chooser says that a tap closes it, and Escape closes it too. Escape answers
// "Start over?" with no, and asks nothing over it.
TEST_P(Panels, EscapeClosesTheChooserAndAnswersTheQuestionOfTheSettings) {
    const Node content = open("config");
    robot::click(content["bg1/bt0"]);
    EXPECT_EQ(canvas2()["lanchoose/hint"].text(), dns::af["tiptapclose"]);
    shot("language-from-settings");
    robot::back();
    EXPECT_FALSE(canvas2().find("lanchoose"));
    EXPECT_FALSE(this1().find("yesorno"));

    robot::click(content["bg4/restartbt"]);
    shot("start-over");
    robot::back();
    EXPECT_FALSE(this1().find("yesorno"));
    EXPECT_TRUE(content.onScreen());
    EXPECT_FALSE(this1().find("startgame"));
}

// Gives the TEST_P cases above their parameter values; GoogleTest has none to run them with
// otherwise.
IN_BOTH_LANGUAGES(Panels);

} // namespace
