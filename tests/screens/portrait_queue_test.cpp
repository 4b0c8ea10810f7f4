/*
 * Asks for several portraits at once and steps the game a few frames at a time, to check that they
 * are drawn in turn and that a destroyed image, an unknown person or a clear does not hold up
 * those behind.
 */
#include "base/failure.h"
#include "screen_fixture.h"
#include "screens/portraits.h"
#include "state/vocabulary/cast.h"

namespace {

class PortraitQueue : public ScreenTest {
protected:
    static Node newImage() { return root::this1().add("ui/Kit/Portrait"); }
    static bool drawn(const Node& image) { return image.flag("drawn"); }
};
INSTANTIATE_TEST_SUITE_P(, PortraitQueue, testing::Values(1));

TEST_P(PortraitQueue, ServesRequestsInTurnAndOutlivesLostImagesFailuresAndAClear) {
    playToMainScreen();
    robot::frames(10);
    const Node gone = newImage(), first = newImage(), goneMidway = newImage(), nobody = newImage(), last = newImage();
    for (const Node& image : {gone, first, goneMidway}) root::showPortrait(image, Cast::ruler, /*ispast=*/false);
    root::showPortrait(nobody, -5, /*ispast=*/false);
    root::showPortrait(last, Cast::dowager, /*ispast=*/false);
    gone.destroy();
    robot::frames(3);
    EXPECT_TRUE(drawn(first));
    EXPECT_FALSE(drawn(last));
    goneMidway.destroy();
    robot::frames(5);
    EXPECT_TRUE(drawn(last));
    EXPECT_FALSE(drawn(nobody));
    EXPECT_EQ(swallowedFailures().at("portrait"), 1);
    // The failure over person -5 was meant; TearDown fails the test on any that is still recorded.
    clearSwallowedFailures();

    const Node begun = newImage(), dropped = newImage(), later = newImage();
    for (const Node& image : {begun, dropped}) root::showPortrait(image, Cast::ruler, /*ispast=*/false);
    robot::frames(1);
    // One frame has let the first request begin, so the clear drops only the one still waiting.
    root::clearPortraits();
    root::showPortrait(later, Cast::ruler, /*ispast=*/false);
    robot::frames(10);
    EXPECT_TRUE(drawn(begun));
    EXPECT_FALSE(drawn(dropped));
    EXPECT_TRUE(drawn(later));
}

} // namespace
