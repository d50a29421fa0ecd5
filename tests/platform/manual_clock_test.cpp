// The manual clock: when timers fire, in which order, and what actions may do to timers.

#include "platform/events/timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

using Mode = Timer::Mode;

// One firing: the timer's name and the clock's time as its action saw it. The defaulted equality
// lets whole sequences be compared, order included.
struct Fired {
    std::string name;
    std::int64_t at;
    bool operator==(const Fired&) const = default;
};

// Lets a failed comparison print firings readably, such as a@100.
std::ostream& operator<<(std::ostream& out, const Fired& fired) {
    return out << fired.name << "@" << fired.at;
}

class ManualClockTest : public ::testing::Test {
protected:
    // Makes a timer that logs its firings, and starts it. The mode comes last because setting it
    // is what starts the timer; a period given to an Off timer starts nothing. The caller owns the
    // timer, and destroying it stops it.
    std::unique_ptr<Timer> start(const std::string& name, Mode mode, int period) {
        auto timer = clock.makeTimer();
        timer->setAction([this, name] { fired.push_back({name, clock.now()}); });
        timer->setPeriod(period);
        timer->setMode(mode);
        return timer;
    }

    ManualClock clock;
    std::vector<Fired> fired;
};

TEST_F(ManualClockTest, SingleTimerFiresOnceAtItsDueTimeThenGoesOff) {
    auto timer = start("a", Mode::Single, 100);
    clock.advance(99);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(timer->mode(), Mode::Single);
    // The due time itself counts: 99 + 1 reaches 100 and the timer fires.
    clock.advance(1);
    EXPECT_EQ(fired, (std::vector<Fired>{{"a", 100}}));
    EXPECT_EQ(timer->mode(), Mode::Off);
    clock.advance(1000);
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_EQ(clock.now(), 1100);
}

TEST_F(ManualClockTest, NewTimerIsOffAndNeverFires) {
    auto timer = clock.makeTimer();
    int count = 0;
    timer->setAction([&] { ++count; });
    timer->setPeriod(10);
    clock.advance(100);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(timer->mode(), Mode::Off);
    // Enabled and running are separate states: a new timer is enabled, but its mode is Off.
    EXPECT_TRUE(timer->enabled());
}

TEST_F(ManualClockTest, TimersFireInOrderOfDueTimeThenOfStarting) {
    auto late = start("late", Mode::Single, 30);
    auto early = start("early", Mode::Single, 10);
    auto tieFirst = start("tie1", Mode::Single, 20);
    auto tieSecond = start("tie2", Mode::Single, 20);
    clock.advance(100);
    // During one long advance the clock shows each action its own due time, not the 100 at which
    // the advance ends.
    EXPECT_EQ(fired, (std::vector<Fired>{{"early", 10}, {"tie1", 20}, {"tie2", 20}, {"late", 30}}));
}

TEST_F(ManualClockTest, PeriodicTimersFireEveryPeriodWithinOneLongAdvance) {
    auto a = start("a", Mode::Multiple, 3);
    auto b = start("b", Mode::Multiple, 5);
    clock.advance(14);
    EXPECT_EQ(fired,
              (std::vector<Fired>{{"a", 3}, {"b", 5}, {"a", 6}, {"a", 9}, {"b", 10}, {"a", 12}}));
    fired.clear();
    clock.advance(1);  // the period runs on from the due times, not from the end of the advance
    // At 15 both timers are due, and at 18 a again, which makes three. Counted from the end of the
    // first advance at 14, a would have come at 17 instead.
    clock.advance(3);
    EXPECT_EQ(fired.size(), 3u);
    EXPECT_EQ(fired.back(), (Fired{"a", 18}));
    EXPECT_EQ(a->mode(), Mode::Multiple);
}

TEST_F(ManualClockTest, ZeroPeriods) {
    auto single = start("single", Mode::Single, 0);
    // An advance by nothing still fires what is due now.
    clock.advance(0);
    EXPECT_EQ(fired, (std::vector<Fired>{{"single", 0}}));
    fired.clear();
    // A periodic timer fires at most once per millisecond, so time still moves on.
    auto periodic = start("periodic", Mode::Multiple, 0);
    clock.advance(3);
    // It fires at 0, 1, 2 and 3: at once for its zero period, then once for each millisecond.
    EXPECT_EQ(fired.size(), 4u);
    EXPECT_EQ(fired.back(), (Fired{"periodic", 3}));
}

TEST_F(ManualClockTest, DisabledTimerKeepsItsModeAndRestartsWhenEnabled) {
    auto timer = start("a", Mode::Multiple, 10);
    clock.advance(5);
    // The 5 already waited are not kept. Enabling starts a full period, so the next firing is at
    // 55 + 10 = 65.
    timer->setEnabled(false);
    clock.advance(50);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(timer->mode(), Mode::Multiple);
    EXPECT_FALSE(timer->enabled());

    timer->setEnabled(true);  // at 55
    timer->setEnabled(true);  // no effect: already enabled
    clock.advance(9);
    EXPECT_TRUE(fired.empty());
    clock.advance(1);
    EXPECT_EQ(fired, (std::vector<Fired>{{"a", 65}}));
}

TEST_F(ManualClockTest, ModeAndPeriodChangesRestartTheTimer) {
    auto timer = start("a", Mode::Multiple, 10);
    clock.advance(8);
    timer->setPeriod(10);  // restarts: next at 18, not 10
    clock.advance(9);
    EXPECT_TRUE(fired.empty());
    clock.advance(1);
    EXPECT_EQ(fired, (std::vector<Fired>{{"a", 18}}));

    timer->setMode(Mode::Single);  // at 18: due at 28
    timer->setPeriod(4);           // restarted again: due at 22
    // Runs from 18 to 38, past both 22 and the dropped due time 28, so a firing left over from the
    // earlier start would show.
    clock.advance(20);
    EXPECT_EQ(fired, (std::vector<Fired>{{"a", 18}, {"a", 22}}));

    timer->setPeriod(1);  // an Off timer is not started by a new period
    clock.advance(20);
    EXPECT_EQ(fired.size(), 2u);

    // Started and stopped without time passing between, so nothing may fire although the period is
    // 1.
    timer->setMode(Mode::Multiple);
    timer->setMode(Mode::Off);
    clock.advance(20);
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(ManualClockTest, ActionMayRearmItsOwnSingleTimer) {
    auto timer = clock.makeTimer();
    int count = 0;
    timer->setPeriod(10);
    timer->setAction([&] {
        // The new mode must outlast the action. If the clock switched the timer Off after the
        // action returned, the count would stay at 1; as it is, it fires at 10, 20 and 30.
        if (++count < 3) timer->setMode(Mode::Single);
    });
    timer->setMode(Mode::Single);
    clock.advance(100);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(timer->mode(), Mode::Off);
}

TEST_F(ManualClockTest, ActionMayDestroyItsOwnTimer) {
    std::unique_ptr<Timer> timer = clock.makeTimer();
    int count = 0;
    std::string captured = "kept alive while the action runs";
    // The string is copied into the action, so reading it after the reset shows whether the action
    // outlives its timer. The clock has to hold the action until it returns.
    timer->setAction([&, captured] {
        ++count;
        timer.reset();
        EXPECT_EQ(captured, "kept alive while the action runs");
    });
    timer->setPeriod(5);
    // A repeating timer is used so that a count of 1 also proves the destroyed timer is not
    // started again for 10.
    timer->setMode(Mode::Multiple);
    clock.advance(100);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(timer, nullptr);
}

TEST_F(ManualClockTest, ActionMayDestroyChangeOrCreateOtherTimers) {
    auto doomed = start("doomed", Mode::Single, 10);  // due with the killer, but started after it
    auto moved = start("moved", Mode::Single, 12);
    std::unique_ptr<Timer> created;
    auto killer = clock.makeTimer();
    // The clock has to look for the next due timer afresh after every action, since this one
    // removes a timer due at the same moment, brings another forward and adds a third.
    killer->setAction([&] {
        fired.push_back({"killer", clock.now()});
        doomed.reset();
        moved->setPeriod(1);  // now due at 11
        // With period 0 it is due at 10, the current time, so it still fires within this advance
        // and before moved at 11.
        created = start("created", Mode::Single, 0);
    });
    killer->setPeriod(10);
    killer->setMode(Mode::Single);
    doomed->setMode(Mode::Single);  // restarted after the killer, so it comes second at 10
    clock.advance(50);
    EXPECT_EQ(fired, (std::vector<Fired>{{"killer", 10}, {"created", 10}, {"moved", 11}}));
}

TEST_F(ManualClockTest, TimerWithoutActionFiresHarmlessly) {
    auto timer = clock.makeTimer();
    timer->setPeriod(1);
    timer->setMode(Mode::Single);
    // With an empty action there is nothing to call, yet the timer must still run out and go Off.
    timer->setAction({});
    clock.advance(5);
    EXPECT_EQ(timer->mode(), Mode::Off);
}

TEST(ManualClockLifetime, TimerMayOutliveItsClock) {
    std::unique_ptr<Timer> timer;
    {
        ManualClock clock;
        timer = clock.makeTimer();
        timer->setPeriod(10);
        timer->setMode(Mode::Multiple);
    }
    // The clock was destroyed while the timer was running. Both changing the mode and destroying
    // the timer must work without reaching for it.
    timer->setMode(Mode::Single);
    timer.reset();
}

TEST(TimerFactoryTest, InstalledFactoryMakesTheTimersUntilReset) {
    ManualClock clock;
    // The factory is installed by address, so it has to be taken out again before the local clock
    // ends.
    setTimerFactory(&clock);
    EXPECT_EQ(&timerFactory(), &clock);
    int count = 0;
    auto timer = makeTimer();
    timer->setAction([&] { ++count; });
    timer->setPeriod(10);
    timer->setMode(Mode::Single);
    clock.advance(10);
    EXPECT_EQ(count, 1);

    // Null brings back the default factory, whose timers are Qt's.
    setTimerFactory(nullptr);
    EXPECT_NE(&timerFactory(), &clock);
    auto qtTimer = makeTimer();
    qtTimer->setAction([&] { ++count; });
    qtTimer->setMode(Mode::Single);
    clock.advance(10);
    EXPECT_EQ(count, 1);  // the Qt timer waits for the event loop, not for the manual clock
}

}  // namespace
}  // namespace platform
