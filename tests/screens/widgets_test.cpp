// The small routines that finish a screen a frame later, the error lines and the music, on a bare window.
#include "screens/widgets.h"

#include <gmock/gmock.h>

#include "platform/audio.h"
#include "platform/testing/robot.h"
#include "screens/layers.h"
#include "screens/sounds.h"

using testing::IsEmpty;

namespace {

// Opens a bare window before a test and closes it afterwards. The warnings are taken after the
// close, so one that the closing itself gives fails the test too.
class Widgets : public testing::Test {
protected:
    void SetUp() override { robot::open(); }
    void TearDown() override {
        robot::close();
        EXPECT_THAT(robot::takeWarnings(), IsEmpty());
    }
};

TEST_F(Widgets, AnObjectIsHiddenAtOnceAndDestroyedInTheNextFrame) {
    const Node row = root::this1().add("ui/allevent0");
    root::destroyobj(row);
    // A Node tests true as long as its element exists, so this tells hidden from destroyed.
    EXPECT_TRUE(row && !row.shown());
    robot::frames();
    EXPECT_FALSE(row);

    // An object that something else destroyed before that frame is let be.
    const Node other = root::this1().add("ui/allevent0");
    root::destroyobj(other);
    other.destroy();
    robot::frames();
    EXPECT_FALSE(other);
}

TEST_F(Widgets, AViewGoesBackToItsTopInTheNextFrame) {
    const Node view = root::screen()["main/rrect"];
    // Twenty rows 200 high give the view more content than it shows; the assertion on atBottom
    // guards that, since without a scrolled start the later 0 would prove nothing.
    for (int row = 0; row < 20; ++row) view["content"].add("ui/allevent0").set("height", 200);
    view.layOut().scrollTo(0);
    const double atBottom = view.number("contentY");
    ASSERT_GT(atBottom, 0);
    root::setnp(view);
    // The view has not moved yet: setnp only arranges the jump, and the next frame makes it.
    EXPECT_EQ(view.number("contentY"), atBottom);
    robot::frames();
    EXPECT_EQ(view.number("contentY"), 0);
}

TEST_F(Widgets, TheErrorLineIsReplacedAndTheErrorLogGrows) {
    root::showerr("first");
    root::showerr("second");
    EXPECT_EQ(ui::scene()["Canvas7/Text"].text(), "second");
    root::ReceiveNetworkError("no network. ");
    root::ReceiveNetworkError("timed out");
    // Messages are joined with nothing between them; the space here is the one that ends the first
    // message.
    EXPECT_EQ(root::canvas2()["errtext"].text(), "no network. timed out");
}

TEST_F(Widgets, TheMusicStartsAgainWithWhatItLastPlayed) {
    root::playbgm("bgm2");
    root::stopbgm();
    root::replaybgm();
    EXPECT_EQ(audio::status(audio::Channel::music).clip, "se/bgm2");
    EXPECT_TRUE(audio::status(audio::Channel::music).started);
}

} // namespace
