/*
 * Follows two nested coroutines through a shared text: each letter marks a stretch of body that
 * has run, so the text shows how far they came before a wait, a failure or a stop.
 */
#include "base/routine.h"

#include <gtest/gtest.h>

#include "base/failure.h"

namespace {

Routine inner(std::string* trace, bool failing) {
    *trace += 'b';
    co_await seconds(1);
    if (failing) fail("broken");
    *trace += 'c';
}

Routine outer(std::string* trace, bool failing, std::shared_ptr<int> /*held*/ = {}) {
    *trace += 'a';
    co_await inner(trace, failing);
    *trace += 'd';
    co_await nextFrame();
    *trace += 'e';
}

} // namespace

TEST(Routine, RunsAtOnceUpToItsFirstWaitAndThenFrameByFrame) {
    std::string trace;
    const Routine routine = outer(&trace, false);
    EXPECT_EQ(trace, "ab");
    // Two steps of 0.5 make up inner's wait of one second. Its end lets outer go on to d in the
    // same step, and nextFrame holds e back for the third.
    for (const char* expected : {"ab", "abcd", "abcde"}) {
        EXPECT_FALSE(routine.done());
        routines::step(0.5);
        EXPECT_EQ(trace, expected);
    }
    EXPECT_TRUE(routine.done());
}

TEST(Routine, AFailureEndsItsAwaitersAndIsCountedOnce) {
    clearSwallowedFailures();
    std::string trace;
    outer(&trace, true);
    routines::step(1);
    EXPECT_EQ(trace, "ab");
    EXPECT_EQ(swallowedFailures().at("routine"), 1);
    EXPECT_FALSE(routines::anyWaiting());
}

TEST(Routine, StoppingReleasesAwaitersToo) {
    std::string trace;
    const auto held = std::make_shared<int>();
    outer(&trace, false, held);
    routines::stopAll();
    // outer took its own copy of the pointer as a parameter, so a count of 1 shows that its frame
    // is gone.
    EXPECT_EQ(held.use_count(), 1);
}
