#pragma once
// The event loop of the JACK test programs that run without Qt: a manual event loop and timers on
// a manual clock that follows the wall clock. The platform's sending ports pace their queues on
// these timers, so a program that runs its loop by hand fires them each time round. Between turns
// it waits for work to be posted (MIDI input is) as the program's own event loop does, waking
// at once when some comes and within a tick of the timers' clock otherwise.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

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

// A manual event loop whose post() wakes a waitForWork().
class WakingEventLoop : public platform::ManualEventLoop {
public:
    void post(std::function<void()> work) override {
        {
            const std::lock_guard lock(mutex_);
            posted_ = true;
        }
        ManualEventLoop::post(std::move(work));
        woken_.notify_one();
    }

    // Returns once work was posted since the last call, or after `most`.
    void waitForWork(std::chrono::milliseconds most) {
        std::unique_lock lock(mutex_);
        woken_.wait_for(lock, most, [this] { return posted_; });
        posted_ = false;
    }

private:
    std::mutex mutex_;
    std::condition_variable woken_;
    bool posted_ = false;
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

    // Waits for the next turn: until work is posted, or for one tick of the timers' clock.
    void waitForWork() { events.waitForWork(std::chrono::milliseconds(1)); }

    WakingEventLoop events;
    WallClockTimers timers;
};

}  // namespace jack_editor
