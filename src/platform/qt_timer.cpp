// Timers on the Qt event loop, and the installed timer factory.

#include "platform/timer.h"

#include <QTimer>

#include <algorithm>

namespace platform {

namespace {

class QtTimer final : public Timer {
public:
    QtTimer() {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] { fire(); });
    }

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
        action_ =
            action ? std::make_shared<const std::function<void()>>(std::move(action)) : nullptr;
    }

private:
    void restart() {
        timer_.stop();
        if (mode_ == Mode::Off || !enabled_) return;
        timer_.setSingleShot(mode_ == Mode::Single);
        timer_.start(period_);
    }

    // Qt copes with a timer deleted inside its own timeout signal; the action is held here so that
    // it outlives this object if it destroys it, and nothing of this object is touched afterwards.
    void fire() {
        if (mode_ == Mode::Single) mode_ = Mode::Off;
        const auto action = action_;
        if (action) (*action)();
    }

    QTimer timer_;
    Mode mode_ = Mode::Off;
    int period_ = 0;
    bool enabled_ = true;
    std::shared_ptr<const std::function<void()>> action_;
};

class QtTimerFactory final : public TimerFactory {
public:
    std::unique_ptr<Timer> makeTimer() override { return std::make_unique<QtTimer>(); }
};

TimerFactory* installedFactory = nullptr;

}  // namespace

TimerFactory& timerFactory() {
    static QtTimerFactory qtFactory;
    return installedFactory ? *installedFactory : qtFactory;
}

void setTimerFactory(TimerFactory* factory) {
    installedFactory = factory;
}

std::unique_ptr<Timer> makeTimer() {
    return timerFactory().makeTimer();
}

}  // namespace platform
