#pragma once
// What every timer implementation shares: mode, period, enabled flag and action, and the rule that
// a change of mode, period or enabled state restarts the timer.

#include <algorithm>
#include <functional>
#include <memory>

#include "platform/events/timer.h"

namespace platform {

class TimerBase : public Timer {
public:
    void setMode(Mode mode) override {
        mode_ = mode;
        restart();
    }
    Mode mode() const override { return mode_; }
    void setPeriod(int milliseconds) override {
        period_ = std::max(milliseconds, 0);
        restart();
    }
    int period() const override { return period_; }
    void setEnabled(bool enabled) override {
        if (enabled == enabled_) return;
        enabled_ = enabled;
        restart();
    }
    bool enabled() const override { return enabled_; }
    void setAction(std::function<void()> action) override {
        action_ = action ? std::make_shared<const std::function<void()>>(std::move(action)) : nullptr;
    }
    bool running() const { return mode_ != Mode::Off && enabled_; }

protected:
    // Applies the current mode, period and enabled state.
    virtual void restart() = 0;

    // Runs the action once; a single-shot timer is Off before the action runs, so the action may
    // re-arm it. The action is held here so that it outlives the timer if it destroys it; nothing of
    // the timer is touched afterwards.
    void runAction() {
        if (mode_ == Mode::Single) mode_ = Mode::Off;
        const auto action = action_;
        if (action) (*action)();
    }

    int period_ = 0;
    Mode mode_ = Mode::Off;

private:
    bool enabled_ = true;
    std::shared_ptr<const std::function<void()>> action_;
};

}  // namespace platform
