/*
 * Checks the rows of pending offers on the main screen: how they are answered, bought, blocked and
 * removed. Each test clears dns::prehis, adds its own offers, waits for the rows to appear and
 * then presses their buttons, comparing the row with the state stored under the same key. New
 * offers get the keys -1, -2, -3 in the order they are added, so the constants in the tests depend
 * on the order of those calls.
 */
#include "screen_fixture.h"

#include "offices/holders.h"
#include "pending/offers.h"
#include "pending/store.h"
#include "screens/shell/main_screen.h"
#include "state/calendar.h"
#include "state/persons.h"
#include "state/plans.h"
#include "state/purse.h"
#include "state/stores.h"
#include "state/tables.h"
#include "state/texts.h"
#include "state/vocabulary.h"

using namespace root;

namespace {

// find gives a Node that tests false when there is no such row, which is how the tests check that
// an entry has gone.
Node row(int key) { return screen().find(keyOf("main/rrect/content/prehis", key)); }
int stateOf(int key) { return dns::prehis[key][PendingCell::state]; }

} // namespace

using PendingRows = ScreenTest;
// PendingRows is another name for ScreenTest, so the suite has its own name but no SetUp of its
// own, and each test calls playToMainScreen itself.
IN_BOTH_LANGUAGES(PendingRows);

TEST_P(PendingRows, OffersAreAnsweredAndBoughtFromTheirRows) {
    playToMainScreen();
    for (const int key : dns::prehis.keys()) removeprehis(key, /*withdic=*/true);
    const int due = dns::time() + 30;
    constexpr int item = -1, outing = -2, invitation = -3, party = 77;
    addshopitem(4, 500, due);
    senddate({due, 3, Cast::dowager});
    // The party falls due at the same time as the outing, which is what makes the two exclude each
    // other below. Its kind is one that asks for a gift, so accepting it opens a list first.
    dns::preparties.set(party, {due, Place::capital, dns::partywithgift[0], Cast::ruler, Cast::dowager});
    sendparty(party);
    robot::wait(1);
    EXPECT_TRUE(row(outing)["bt1"].flag("selected")) << "an answer not given yet stands as a refusal";
    shot("pending-new");

    robot::click(row(outing)["bt0"]);
    EXPECT_EQ(stateOf(outing), Pending::accepted);
    EXPECT_TRUE(row(outing)["bt0"].flag("selected"));
    shot("pending-accepted");

    robot::click(row(invitation)["bt0"]);
    robot::click(await("chooselist1")["bg/content"].children().front());
    EXPECT_EQ(stateOf(invitation), Pending::accepted);
    EXPECT_EQ(row(invitation)["bt0"].text(), textOf("gift-1"));
    EXPECT_TRUE(row(outing)["bt1"].flag("selected")) << "she cannot be in two places in one slot";
    shot("pending");

    // The price is 500. At 499 the row stays and a tip appears; at exactly 500 the purchase goes
    // through and leaves 0.
    setMoney(499);
    robot::click(row(item)["bt0"]);
    EXPECT_TRUE(row(item));
    robot::click(await("tip"));
    setMoney(500);
    robot::click(row(item)["bt0"]);
    EXPECT_FALSE(row(item));
    EXPECT_EQ(std::pair(money(), dns::ints["item4"]), std::pair(0, 1));
    robot::click(await("tip"));

    // The jail time reaches past the moment the outing is due, so the row shows a status instead
    // of its answer button.
    thePlayer().setJailtime(due + 1);
    EXPECT_FALSE(row(outing)["bt0"].shown());
    EXPECT_EQ(row(outing)["bt2/Text"].text(), textOf("mainrcbt11"));
    shot("pending-status");
}

TEST_P(PendingRows, AnOpenOfferSurvivesAChangeOfLanguage) {
    playToMainScreen();
    for (const int key : dns::prehis.keys()) removeprehis(key, /*withdic=*/true);
    constexpr int outing = -1;
    senddate({dns::time() + 30, 3, Cast::dowager});
    // Switches to the other language while the offer is open. The main screen is shown again
    // afterwards, and the row must still answer to the same key.
    dns::sf.set("lan", std::to_string(1 - GetParam()));
    refreshlan();
    showmain();
    robot::wait(1);
    robot::click(row(outing)["bt0"]);
    EXPECT_EQ(stateOf(outing), Pending::accepted);
}

TEST_P(PendingRows, AFuneralIsAnnouncedAndAttendedToPayRespects) {
    playToMainScreen();
    for (const int key : dns::prehis.keys()) removeprehis(key, /*withdic=*/true);
    constexpr int invitation = -1, party = 78;
    dns::preparties.set(party, {dns::time() + 30, Place::capital, PartyKind::funeral, Cast::dowager, Cast::tutor});
    sendparty(party);
    robot::wait(1);
    EXPECT_EQ(row(invitation)["bt0"].text(), textOf("mainrcbt14"));
    shot("pending-funeral");
    // No gift list comes up for a funeral, so this one press already accepts.
    robot::click(row(invitation)["bt0"]);
    EXPECT_EQ(stateOf(invitation), Pending::accepted);
}

// The list stands still under a pointer that rests on it, while time goes on: an entry that is bought or that lapses
// leaves a blank, so that the next press takes the entry that was read, not the one that moved up into its place.
TEST_P(PendingRows, RowsStayPutUnderAPointerThatRestsOnTheList) {
    playToMainScreen();
    for (const int key : dns::prehis.keys()) removeprehis(key, /*withdic=*/true);
    constexpr int first = -1, second = -2, third = -3;
    // Items 4, 5 and 6 take the keys -1, -2 and -3.
    for (const int item : {4, 5, 6}) addshopitem(item, 100, dns::time() + 30);
    robot::wait(1);
    // Gives the place of a row within the visible part of the list. The list is laid out first so
    // that y is current, and contentY is subtracted so that a jump in scrolling would show as
    // well.
    const auto top = [](const Node& row) {
        screen()["main/rrect"].layOut();
        return row.number("y") - screen()["main/rrect"].number("contentY");
    };
    const double firstAt = top(row(first)), secondAt = top(row(second)), thirdAt = top(row(third));
    setMoney(300);

    // The pointer stays on this button after the press. The tip is therefore closed with back,
    // since clicking it would move the pointer.
    robot::click(row(first)["bt0"]);
    robot::back(); // the tip that says it is bought, closed where the pointer rests
    robot::wait(0.5);
    EXPECT_FALSE(row(first));
    EXPECT_EQ(top(row(second)), secondAt) << "the entry below the one bought stays under the pointer";
    robot::pointTo(row(second)["bt0"]);
    removeprehis(second, /*withdic=*/true); // it lapses while she reads it
    robot::wait(0.5);
    EXPECT_EQ(top(row(third)), thirdAt);
    robot::click(row(third)["bt0"]);
    EXPECT_EQ(dns::ints["item6"], 1) << "the press takes the entry read";
    robot::back();
    // An offer that arrives while the blanks are held must end up in the place of the first row
    // once they go.
    addshopitem(7, 100, dns::time() + 30);
    robot::wait(0.5);
    shot("pending-held");

    robot::pointTo({});
    robot::wait(1);
    const std::vector<Node> left = screen()["main/rrect/content"].children();
    // Stops the test when the list is empty, as front() on an empty vector is undefined.
    ASSERT_EQ(left.size(), 1U) << "the blanks go once the pointer leaves";
    EXPECT_EQ(top(left.front()), firstAt);
}
