#pragma once
// Timers with a callback, as the program's deferred work needs them.
//
// A timer is off, single-shot or periodic, has a period in milliseconds and an action. The Qt
// implementation runs on the event loop; tests use ManualClock, which fires due timers only when
// the test advances time.

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

class Timer {
public:
    enum class Mode { Off, Single, Multiple };

    virtual ~Timer() = default;
    virtual void setMode(Mode mode) = 0;  // Single or Multiple (re)starts the period; Off stops
    virtual Mode mode() const = 0;
    virtual void setPeriod(int milliseconds) = 0;  // restarts a running timer
    virtual int period() const = 0;
    // A disabled timer keeps its mode but never fires; enabling it again restarts the period.
    virtual void setEnabled(bool enabled) = 0;
    virtual bool enabled() const = 0;
    // The action may change or destroy any timer, its own included.
    virtual void setAction(std::function<void()> action) = 0;
    // Mode Single falls back to Off after it has fired once, before its action runs.
};

// Makes timers. The program installs the Qt factory at start; tests install a ManualClock.
class TimerFactory {
public:
    virtual ~TimerFactory() = default;
    virtual std::unique_ptr<Timer> makeTimer() = 0;
    // The time its timers run by, in milliseconds from a start of its own: a steady clock.
    virtual std::int64_t now() const = 0;
};

TimerFactory& timerFactory();
void setTimerFactory(TimerFactory* factory);  // nullptr restores the default (Qt) factory
std::unique_ptr<Timer> makeTimer();
// The installed factory's time: how far apart two moments of the run are.
std::int64_t nowMs();

// A clock for tests: timers made by it fire only inside advance(), in order of their due time
// (timers due together fire in the order they were started). A periodic timer fires each period
// within one long advance, at most once per millisecond. now() starts at 0 and, inside an action,
// is the time the timer was due.
class ManualClock : public TimerFactory {
public:
    ManualClock();
    ~ManualClock() override;
    std::unique_ptr<Timer> makeTimer() override;
    void advance(int milliseconds);
    std::int64_t now() const override;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace platform
