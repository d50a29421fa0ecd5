// Timers on the Qt event loop, and the installed timer factory.

#include "platform/events/timer.h"
#include "platform/events/timer_base.h"

#include <QTimer>

#include <algorithm>
#include <chrono>

namespace platform {

namespace {

class QtTimer final : public TimerBase {
public:
    QtTimer() {
        timer_.setTimerType(Qt::PreciseTimer);
        // Qt copes with a timer deleted inside its own timeout signal.
        QObject::connect(&timer_, &QTimer::timeout, [this] { runAction(); });
    }

private:
    // Stopping comes first, so a timer no longer running stays silent and a running one begins a
    // full period with its current mode.
    void restart() override {
        timer_.stop();
        if (!running()) return;
        timer_.setSingleShot(mode_ == Mode::Single);
        timer_.start(period_);
    }

    // Being a member, it goes with this object and takes the connection along, so the lambda never
    // meets a dead `this`.
    QTimer timer_;
};

class QtTimerFactory final : public TimerFactory {
public:
    std::unique_ptr<Timer> makeTimer() override { return std::make_unique<QtTimer>(); }
    // Steady time has no fixed starting point: only differences between two readings mean
    // something, and changes to the system's clock do not disturb them.
    std::int64_t now() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};

// Borrowed, not owned: it must live as long as it is installed.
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

std::int64_t nowMs() { return timerFactory().now(); }

}  // namespace platform
