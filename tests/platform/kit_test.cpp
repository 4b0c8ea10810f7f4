/*
 * Drives the user interface kit and the platform's preferences as a player's session would,
 * through a robot that clicks, holds, scrolls and lets frames pass. The fixture opens the robot
 * before each test and, after closing it, fails the test if warnings are left over. Interface
 * tests hang templates under the popup node or use nodes of the scene, act on them, and read
 * properties or click counts back. The last two tests work on real files and on the process
 * environment, so their steps build on one another and what they change in the environment is put
 * back.
 */
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <filesystem>

#include "base/resources.h"
#include "platform/system.h"
#include "platform/testing/robot.h"

using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

namespace {

class Kit : public testing::Test {
protected:
    void SetUp() override { robot::open(); }
    // Warnings are collected after closing, so those raised while the scene is taken down count as
    // well.
    void TearDown() override {
        robot::close();
        EXPECT_THAT(robot::takeWarnings(), IsEmpty());
    }
    static ui::Node popups() { return ui::scene()["this1"]; }
};

TEST_F(Kit, EveryTemplateLoadsAndDrawsWithoutAWarning) {
    int loaded = 0;
    for (const auto& file : std::filesystem::directory_iterator(resources::path("ui"))) {
        const std::string name = file.path().stem();
        // In QML a file that defines a type starts with a capital; those are parts used by others,
        // and only the lowercase ones are loaded by name here. Subfolders are not entered.
        if (file.path().extension() != ".qml" || !std::islower(name[0])) continue;
        const ui::Node copy = popups().add("ui/" + name);
        robot::draw();
        copy.destroy();
        // Frames also run after the removal, so a warning it causes is reported under this
        // template's name and not the next one's.
        robot::frames();
        EXPECT_THAT(robot::takeWarnings(), IsEmpty()) << name;
        ++loaded;
    }
    // Without this the test would pass on a folder where no template was found.
    EXPECT_GT(loaded, 15);
}

TEST_F(Kit, WhatIsMissingIsNamed) {
    EXPECT_THAT([] { popups().add("ui/nosuch"); }, ThrowsMessage<Failure>(HasSubstr("ui/nosuch")));
    // The button lies at Image/yesbt, so asking the dialog for yesbt directly must fail, with the
    // dialog's own path in the message.
    const ui::Node dialog = popups().add("ui/yesorno");
    // A path takes one named step at a time, however deep the same name occurs.
    EXPECT_THAT([&] { dialog["yesbt"]; }, ThrowsMessage<Failure>(HasSubstr("this1/yesorno")));
    EXPECT_THROW(dialog.set("nosuch", 1), Failure);
}

TEST_F(Kit, AButtonMayDestroyItsOwnScreenAndWhatItCoveredIsReachedOnlyThen) {
    int below = 0;
    const ui::Node covered = ui::scene()["Canvas/top/helpbt"].onClick([&] { ++below; });
    const ui::Node dialog = popups().add("ui/yesorno");
    // The handler holds its own copy of the dialog's node, removes the screen its button sits on,
    // and then fails. The click has to survive both.
    const ui::Node yes = dialog["Image/yesbt"].onClick([dialog] {
        dialog.destroy();
        fail("and then it fails");
    });
    robot::click(covered);
    EXPECT_EQ(below, 0);
    robot::click(yes);
    // A node whose object is destroyed tests false, so a handle kept too long can be recognised.
    EXPECT_FALSE(yes);
    EXPECT_FALSE(popups().find("yesorno"));
    robot::click(covered);
    EXPECT_EQ(below, 1);
}

TEST_F(Kit, AHeldButtonRepeatsFromItsTwentyFourthFrame) {
    int clicks = 0;
    const ui::Node button = ui::scene()["Canvas/top/helpbt"].onClick([&] { ++clicks; });
    // Returns the clicks counted while held and the total after release. The 30 frames that follow
    // would reveal a repeat that goes on after the button is let go.
    const auto holdFor = [&](int frames) {
        clicks = 0;
        robot::press(button);
        robot::frames(frames);
        const int whileHeld = clicks;
        robot::release();
        robot::frames(30);
        return std::pair(whileHeld, clicks);
    };
    // Without canpress a long hold gives nothing until release, which counts as the one click.
    EXPECT_EQ(holdFor(40), std::pair(0, 1));
    button.set("canpress", true);
    EXPECT_EQ(holdFor(23), std::pair(0, 1));
    // Frames 24, 25 and 26 each click, which makes 3, and the release adds the fourth.
    EXPECT_EQ(holdFor(26), std::pair(3, 4));
    button.interactable(false);
    EXPECT_EQ(holdFor(26), std::pair(0, 0));
}

TEST_F(Kit, AListScrollsByWheelAndDragAndKeepsToItsBottomUnlessLeft) {
    const ui::Node view = ui::scene()["Canvas/main/rrect"];
    // The layout is brought up to date at once, so that atEnd and contentY already reflect the new
    // rows when they are read.
    const auto grow = [&](int rows) {
        while (rows--) view["content"].add("ui/allevent0").set("height", 200);
        view.layOut();
    };
    grow(20);
    EXPECT_TRUE(view.flag("atEnd"));
    grow(1);
    EXPECT_TRUE(view.flag("atEnd"));
    // Turning the wheel leaves the bottom; from then on a new row must not move what the player is
    // reading.
    robot::wheel(view, 5);
    const double afterWheel = view.number("contentY");
    grow(1);
    EXPECT_FALSE(view.flag("atEnd"));
    EXPECT_EQ(view.number("contentY"), afterWheel);
    robot::drag(view, 0, 400);
    EXPECT_LT(view.number("contentY"), afterWheel - 200);
}

TEST_F(Kit, ALongListMakesOnlyTheRowsInViewAndTellsWhichIsPicked) {
    std::vector<std::string> rows;
    for (int row = 0; row < 1600; ++row) rows.push_back("person " + std::to_string(row));
    int picks = 0;
    const ui::Node list = popups().add("ui/Kit/List").resize(600, 900).set("rows", rows).on("picked", [&] { ++picks; });
    // Zero is the bottom here, which is why the last row, 1599, can be clicked below.
    list.scrollTo(0);
    robot::draw();
    // Line breaks in the list's texts stand in for the rows made: fewer than 80 for 1600 entries.
    EXPECT_LT(std::ranges::count(robot::texts(list), '\n'), 80);
    robot::click(list["row1599"]);
    EXPECT_EQ(list.number("picked"), 1599);
    EXPECT_EQ(picks, 1);
}

TEST_F(Kit, OnlyColourTagsAreMarkupAndOnlyWhereAskedFor) {
    const ui::Node label = popups().add("ui/text0");
    // Compares widths, since a tag taken as markup adds none while a tag shown as text does.
    const auto shows = [&](std::string_view text) { return std::abs(label.width() - ui::textWidth(text, 31)) < 2; };
    // The first closing tag ends the colour; the <b> and the second </color> have no meaning and
    // stay visible.
    label.markup("<color=#ff0000>a<b>c</color></color>");
    EXPECT_TRUE(shows("a<b>c</color>"));
    label.text("<color=#ff0000><i>x</i></color>");
    EXPECT_TRUE(shows("<color=#ff0000><i>x</i></color>"));
}

// The saves carry their install id, so a damaged file is kept aside and the preferences begin anew.
TEST_F(Kit, PreferencesAreTheOwnersAloneAndADamagedFileIsSetAside) {
    using std::filesystem::perms;
    EXPECT_EQ(platform::preference("uuid0"), "");
    platform::setPreference("uuid0", "一");
    platform::setPreference("username", "b");
    EXPECT_EQ(platform::preference("uuid0"), "一");
    const auto folder = platform::configFolder(), file = folder / "preferences.json";
    EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write);
    // Cut short, and one so large that reading it would slow every start.
    const std::string damaged[] = {"{\"uuid0\": ", "{\"uuid0\": \"" + std::string(3 << 20, 'x') + "\"}"};
    // The second damaged file gets a numbered name, so the copy set aside first is not
    // overwritten.
    for (const char* aside : {"preferences.damaged.json", "preferences.damaged-2.json"}) {
        const std::string& text = damaged[aside == std::string_view("preferences.damaged.json") ? 0 : 1];
        writeFile(file, text);
        platform::rereadPreferences();
        EXPECT_EQ(platform::preference("uuid0"), "");
        EXPECT_EQ(platform::preferencesSetAside(), aside);
        EXPECT_EQ(readFile((folder / aside).string()), text);
        // Writing works again straight after a file was set aside.
        platform::setPreference("uuid0", "二");
        EXPECT_EQ(platform::preference("uuid0"), "二");
    }
    // A pipe in its place, which nothing writes to: the start goes on at once.
    std::filesystem::remove(file);
    // Opening a pipe for reading normally blocks until someone writes, so a plain read would hang
    // here. The old file is removed first because mkfifo fails on a name that exists.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    platform::rereadPreferences();
    EXPECT_EQ(platform::preference("uuid0"), "");
    EXPECT_EQ(platform::preferencesSetAside(), "preferences.damaged-3.json");
    platform::setPreference("uuid0", "三");
    platform::rereadPreferences();
    EXPECT_EQ(platform::preference("uuid0"), "三");
    // A link in its place, to a file elsewhere or to none: the preferences are written anew where the link stood, and
    // nothing is written through it.
    const std::string outside = (folder / "outside.json").string();
    // In the second round the link's target does not exist, and it must not come into being
    // through the link.
    for (const bool toAFile : {true, false}) {
        std::filesystem::remove(file);
        std::filesystem::remove(outside);
        if (toAFile) writeFile(outside, "{\"uuid0\": \"elsewhere\"}");
        std::filesystem::create_symlink(outside, file);
        platform::rereadPreferences();
        platform::setPreference("uuid0", "四");
        EXPECT_FALSE(std::filesystem::is_symlink(file)) << toAFile;
        // Permissions are those of the new file: status follows links, but the line above has
        // ruled a link out.
        EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write) << toAFile;
        EXPECT_EQ(toAFile ? readFile(outside) : "", toAFile ? "{\"uuid0\": \"elsewhere\"}" : "") << toAFile;
        EXPECT_EQ(std::filesystem::exists(outside), toAFile);
        platform::rereadPreferences();
        EXPECT_EQ(platform::preference("uuid0"), "四") << toAFile;
    }
}

// Without a home, the system's folders would lie at the root of the disk: the game says so instead of writing there.
TEST_F(Kit, WithoutAHomeFolderNothingIsWrittenAtTheRoot) {
    // Copied into strings because changing the environment can invalidate what getenv returned.
    const std::string ownHome = std::getenv("ANNALS_HOME") ? std::getenv("ANNALS_HOME") : "";
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::unsetenv("ANNALS_HOME");
    for (const char* none : {"", "/", "/no/such/folder"}) {
        ::setenv("HOME", none, 1);
        EXPECT_THROW(platform::dataFolder(), platform::NoHomeFolder) << none;
        EXPECT_THROW(platform::configFolder(), platform::NoHomeFolder) << none;
    }
    ::setenv("HOME", home.c_str(), 1);
    // An empty copy stands for a variable to leave unset.
    if (!ownHome.empty()) ::setenv("ANNALS_HOME", ownHome.c_str(), 1);
    // Asking for the folders must not have created the missing home either.
    EXPECT_FALSE(std::filesystem::exists("/no/such/folder"));
}

} // namespace
