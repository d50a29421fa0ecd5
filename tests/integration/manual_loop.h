#pragma once
// The event loop of the JACK test programs that run without Qt: a manual event loop and timers on
// a manual clock that follows the wall clock. The platform's sending ports pace their queues on
// these timers, so a program that runs its loop by hand fires them each time round.

#include <chrono>

#include "platform/events/event_loop.h"
#include "platform/events/timer.h"

namespace jack_editor {

// A manual clock, installed as the timer factory for the object's life, that catchUp() advances
// to the wall clock.
class WallClockTimers {
public:
    WallClockTimers() { platform::setTimerFactory(&clock_); }
    ~WallClockTimers() { platform::setTimerFactory(nullptr); }
    WallClockTimers(const WallClockTimers&) = delete;
    WallClockTimers& operator=(const WallClockTimers&) = delete;

    // Fires the timers that have come due since the last call.
    void catchUp() {
        const auto now = std::chrono::steady_clock::now();
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - last_);
        last_ += elapsed;
        clock_.advance(static_cast<int>(elapsed.count()));
    }

private:
    platform::ManualClock clock_;
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

// Both installed for the object's life.
struct ManualLoop {
    ManualLoop() { platform::setEventLoop(&events); }
    ~ManualLoop() { platform::setEventLoop(nullptr); }
    ManualLoop(const ManualLoop&) = delete;
    ManualLoop& operator=(const ManualLoop&) = delete;

    // Runs the work queued and fires the timers that have come due.
    void turn() {
        events.runPending();
        timers.catchUp();
    }

    platform::ManualEventLoop events;
    WallClockTimers timers;
};

}  // namespace jack_editor
