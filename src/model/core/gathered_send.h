#pragma once
// A send that waits for a burst of edits to end: every restart pushes the single shot back by the
// period, so only one send goes out, a period after the last edit.
//
// It belongs to the object whose bytes it sends. A copy starts with nothing pending (the timer's
// action is bound to the original object), and assigning to it drops a pending send.

#include <functional>
#include <memory>

#include "platform/events/timer.h"

class GatheredSend {
public:
    explicit GatheredSend(int periodMs) : periodMs_(periodMs) {}
    GatheredSend(const GatheredSend& other) : periodMs_(other.periodMs_) {}
    GatheredSend& operator=(const GatheredSend& other);
    ~GatheredSend() = default;

    // (Re)starts the wait; the action runs once when it ends.
    void restart(std::function<void()> action);
    bool pending() const;
    // Ends a wait at once and runs its action; false, running nothing, when none waits.
    bool flush();

private:
    int periodMs_;
    std::function<void()> action_;
    std::unique_ptr<platform::Timer> timer_;
};
