/*
 * Runs the two routines on a real screen and checks what they leave behind. The first test fills
 * the store with one entry for each way through test00(), gathers the error reports from the log,
 * and compares the store, the panel and the failures at the end. The second counts the copies that
 * cfile::test() makes and the buttons still shown.
 */
#include "routines.h"

#include "../screen_fixture.h"
#include "base/failure.h"
#include "base/log.h"
#include "pending/offers.h"
#include "pending/store.h"
#include "state/calendar.h"
#include "state/events/panel.h"
#include "state/plans.h"
#include "state/vocabulary.h"

using namespace root;
using testing::StartsWith;

namespace {

using Developer = ScreenTest;

TEST_P(Developer, ThePendingWalkShowsEachEntryReportsFailuresAndSweepsUp) {
    playToMainScreen();
    dns::prehis.clear();
    const int now = dns::time();
    dns::prehis.set(-1, {0, now});
    // Cut to a single cell, the entry has no due day, so both walks fail on it, and the last sweep
    // takes it out.
    dns::prehis[-1].resize(1);
    dns::prehis.set(-2, {0, now - 1, 0, -1, Event::partyInvitation});
    dns::prehis.set(-3, {1, now + 9, 0, -1, Event::partyInvitation});
    // Behind the failing first entry each pass must still reach the others: the first takes a settled invitation due
    // now out of the store, the second takes the row of an outing gone by off the panel.
    dns::prehis.set(-4, {Pending::happened, now, 0, -1, Event::partyInvitation});
    senddate({now + 5, 3, Cast::dowager});
    const int outing = dns::prehis.keys().back();
    ASSERT_TRUE(hasPendingRow(outing));
    // The outing needs a future day to get its row; only then is it moved into the past, where
    // evaluate() has to remove the row.
    dns::prehis[outing][PendingCell::due] = now - 1;
    std::vector<std::string> reports;
    const LogSink log = setLogSink([&](std::string_view line) {
        // Drops the word "posterr", 7 letters long, and keeps the report.
        if (line.starts_with("posterr")) reports.emplace_back(line.substr(7));
    });

    const Routine run = test00();
    // The routine runs at once up to its first wait for a frame, by which time the first entry,
    // now one cell, is on screen.
    EXPECT_EQ(canvas2()["text0"].text(), "[0]");
    EXPECT_TRUE(robot::waitUntil([&] { return run.done(); }));
    setLogSink(log);
    EXPECT_THAT(reports, testing::ElementsAre("test00", "test01", StartsWith("cal1_"), "test02", StartsWith("cal2_"),
                                              "test03", "test04"));
    // Only the entry that is still ahead survives.
    EXPECT_EQ(dns::prehis.keys(), Ints{-3});
    EXPECT_FALSE(hasPendingRow(outing));
    EXPECT_EQ(swallowedFailures(), (std::map<std::string, int>{{"cal1_", 1}, {"cal2_", 1}}));
    clearSwallowedFailures(); // the two that the walk was meant to survive
    EXPECT_EQ(dns::prehis[-3][PendingCell::state], 1) << "without a row it is not evaluated";
    EXPECT_EQ(canvas2()["text0"].text(), "顺利完成");
}

TEST_P(Developer, AThousandCopiesLeaveOnlyTheLastButtonShown) {
    const Node page = canvas2().add("developer/cfile");
    page["bt"].onClick([page] { dishelp::dis(page); });
    const Routine run = cfile::test(page);
    EXPECT_TRUE(robot::waitUntil([&] { return run.done(); }));
    const std::vector<Node> copies = page["Text1"].children();
    ASSERT_EQ(copies.size(), 1000U);
    // Counts over all copies, so a button left on an earlier one would show, which looking at the
    // last alone could not tell.
    EXPECT_EQ(std::ranges::count_if(copies, [](const Node& copy) { return copy["b0"].shown(); }), 1);
    EXPECT_TRUE(copies.back()["b0"].shown());
    robot::click(page["bt"]);
    EXPECT_FALSE(page.shown());
}

INSTANTIATE_TEST_SUITE_P(, Developer, testing::Values(0));

} // namespace
