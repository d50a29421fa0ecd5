// ManualClock: time moves only when a test calls advance(); due timers fire there, earliest first.
//
// The clock keeps a list of its live timers. advance() looks for the next due timer afresh before
// every firing, so an action may create, change or destroy any timer, itself included.

#include "platform/events/timer.h"
#include "platform/events/timer_base.h"

#include <algorithm>
#include <vector>

namespace platform {

// The clock's state and timers sit in a named namespace: ManualClock::State derives from ClockState,
// and gcc warns of a class with linkage built on a class of the anonymous namespace once this file
// shares a compile with others.
namespace manual_clock_parts {

class ManualTimer;

struct ClockState {
    std::int64_t now = 0;
    std::uint64_t nextOrder = 0;  // breaks ties between timers due at the same time
    std::vector<ManualTimer*> timers;
};

class ManualTimer final : public TimerBase {
public:
    explicit ManualTimer(std::shared_ptr<ClockState> clock) : clock_(std::move(clock)) {
        clock_->timers.push_back(this);
    }
    ~ManualTimer() override { std::erase(clock_->timers, this); }

    std::int64_t due() const { return due_; }
    std::uint64_t order() const { return order_; }

    // Called by the clock when the due time is reached. The timer is rescheduled before the action
    // runs, so the action sees the timer's next state and may change or destroy it.
    void fire() {
        // At most once per millisecond, so that a zero period cannot stall time.
        if (mode_ == Mode::Multiple) schedule(due_ + std::max(period_, 1));
        runAction();
    }

private:
    void restart() override {
        if (running()) schedule(clock_->now + period_);
    }
    void schedule(std::int64_t due) {
        due_ = due;
        order_ = clock_->nextOrder++;
    }

    std::shared_ptr<ClockState> clock_;
    std::int64_t due_ = 0;
    std::uint64_t order_ = 0;
};

ManualTimer* nextDue(const ClockState& clock, std::int64_t until) {
    ManualTimer* next = nullptr;
    for (ManualTimer* timer : clock.timers) {
        if (!timer->running() || timer->due() > until) continue;
        if (!next || timer->due() < next->due() ||
            (timer->due() == next->due() && timer->order() < next->order())) {
            next = timer;
        }
    }
    return next;
}

}  // namespace manual_clock_parts

using namespace manual_clock_parts;

struct ManualClock::State : ClockState {};

ManualClock::ManualClock() : state_(std::make_shared<State>()) {}

ManualClock::~ManualClock() = default;

std::unique_ptr<Timer> ManualClock::makeTimer() {
    return std::make_unique<ManualTimer>(state_);
}

void ManualClock::advance(int milliseconds) {
    const std::int64_t until = state_->now + std::max(milliseconds, 0);
    while (ManualTimer* timer = nextDue(*state_, until)) {
        state_->now = timer->due();
        timer->fire();
    }
    state_->now = std::max(state_->now, until);  // an action may have advanced the clock further
}

std::int64_t ManualClock::now() const {
    return state_->now;
}

}  // namespace platform
