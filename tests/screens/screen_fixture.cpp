/*
 * Starts and ends the whole game around each test and plays it to the points where tests begin.
 * Its state is global, so each start follows endProgram, which empties it. playToForm and
 * playFromForm must run in that order, since the second expects the form that the first has
 * reached; playToMainScreen joins them and stops time.
 */
#include "screen_fixture.h"

#include "base/random.h"
#include "persistence/saves.h"
#include "platform/system.h"
#include "screens/dialogs.h"
#include "screens/life/endings.h"
#include "screens/life/start_up.h"
#include "state/reset.h"
#include "state/screens.h"
#include "state/texts.h"

using namespace root;

namespace {

/// What a program that ends leaves behind: only its files. The next start reads the preferences again.
void endProgram() {
    // Waits before anything is reset, so that a save under way is finished.
    root::waitForSave();
    dns::root0 = nullptr;
    dns::resetAll();
    platform::rereadPreferences();
}

} // namespace

void ScreenTest::SetUp() {
    robot::open();
    endProgram();
    seedRandom(1);
    clearSwallowedFailures();
    start();
}

void ScreenTest::TearDown() {
    robot::close();
    endProgram();
    // Checked after closing, so what goes wrong while the game shuts down counts as well.
    EXPECT_THAT(robot::takeWarnings(), testing::IsEmpty());
    EXPECT_THAT(swallowedFailures(), testing::IsEmpty());
}

// Unlike SetUp, it does not itself reseed or clear the swallowed failures.
void ScreenTest::restart() {
    robot::reopen();
    endProgram();
    start();
}

Node ScreenTest::await(std::string_view path) {
    // find comes first, since indexing a missing node counts as a failure.
    robot::waitUntil([path] { return this1().find(path) && this1()[path].onScreen(); });
    return this1()[path];
}

std::string ScreenTest::takeTip() {
    const std::string text = this1()["tip/Image/Text"].text();
    robot::click(this1()["tip"]);
    return text;
}

void ScreenTest::shot(const std::string& name) { robot::screenshot(name + (GetParam() == 0 ? "-zh" : "-en")); }

void ScreenTest::playToForm() {
    robot::click(canvas2()[keyOf("lanchoose/bt", GetParam())]);
    robot::click(await("enter/Image/bt"));
    robot::waitUntil([] { return !canvas2()["mask"].shown(); });
    await("startgame");
}

void ScreenTest::tapBlackScreen() {
    robot::waitUntil([] { return this1()["blackevent"].flag("interactable"); });
    robot::click(this1()["blackevent"]);
}

void ScreenTest::playFromForm() {
    robot::click(this1()["startgame/content/enterbt"]);
    for (int text = 0; text < 5; ++text) tapBlackScreen();
    robot::click(await("tutor0"));
    robot::click(await("tutor1"));
}

void ScreenTest::playToMainScreen() {
    playToForm();
    playFromForm();
    robot::click(screen()["top/timebt"]);
}
