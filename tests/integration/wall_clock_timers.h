#pragma once
// Timers for the JACK test programs that run without Qt: a manual clock, installed for the
// object's life, that catchUp() advances to the wall clock. The platform's sending ports pace
// their queues on these timers, so a program that runs its event loop by hand calls catchUp()
// each time round.

#include <chrono>

#include "platform/timer.h"

namespace jack_editor {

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

}  // namespace jack_editor
