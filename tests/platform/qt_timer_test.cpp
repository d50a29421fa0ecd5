// The default timers, on the real Qt event loop.

#include "platform/events/timer.h"
#include "qt_wait.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using Mode = Timer::Mode;
using platform_test::runEventsFor;
using platform_test::runEventsUntil;

// Runs timers from makeTimer() on the live event loop and counts how often their actions fire. A
// test sets action, period and mode, then lets the loop run until a count is reached or for a
// fixed time in which nothing more may happen.
TEST(QtTimerTest, SingleTimerFiresOnceThenGoesOff) {
    auto timer = makeTimer();
    int count = 0;
    timer->setAction([&] { ++count; });
    timer->setPeriod(5);
    timer->setMode(Mode::Single);
    EXPECT_EQ(count, 0);  // nothing runs before the event loop does
    ASSERT_TRUE(runEventsUntil([&] { return count > 0; }));
    EXPECT_EQ(timer->mode(), Mode::Off);
    runEventsFor(40);
    EXPECT_EQ(count, 1);
}

TEST(QtTimerTest, PeriodicTimerKeepsFiring) {
    auto timer = makeTimer();
    int count = 0;
    timer->setAction([&] { ++count; });
    timer->setPeriod(2);
    timer->setMode(Mode::Multiple);
    ASSERT_TRUE(runEventsUntil([&] { return count >= 3; }));
    EXPECT_EQ(timer->mode(), Mode::Multiple);
    EXPECT_EQ(timer->period(), 2);
}

TEST(QtTimerTest, DisabledOrStoppedTimerDoesNotFire) {
    auto disabled = makeTimer();
    auto stopped = makeTimer();
    int count = 0;
    // Both timers share one count, so a single zero clears them both.
    for (auto* timer : {disabled.get(), stopped.get()}) {
        timer->setAction([&] { ++count; });
        timer->setPeriod(1);
        timer->setMode(Mode::Multiple);
    }
    disabled->setEnabled(false);
    stopped->setMode(Mode::Off);
    runEventsFor(40);
    EXPECT_EQ(count, 0);
    // Disabling leaves the mode as it was, which is why enabling alone, without another setMode(),
    // makes the timer fire below.
    EXPECT_EQ(disabled->mode(), Mode::Multiple);

    disabled->setEnabled(true);
    EXPECT_TRUE(runEventsUntil([&] { return count > 0; }));
}

TEST(QtTimerTest, ActionMayDestroyItsOwnTimer) {
    std::unique_ptr<Timer> timer = makeTimer();
    int count = 0;
    // The count goes up before the reset, and nothing follows it, because the action may be
    // destroyed along with its timer. The mode is periodic, so a firing after the destruction
    // would raise the count to 2.
    timer->setAction([&] {
        ++count;
        timer.reset();
    });
    timer->setPeriod(1);
    timer->setMode(Mode::Multiple);
    ASSERT_TRUE(runEventsUntil([&] { return timer == nullptr; }));
    runEventsFor(20);
    EXPECT_EQ(count, 1);
}

}  // namespace
}  // namespace platform
