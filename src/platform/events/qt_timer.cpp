// Timers on the Qt event loop, and the installed timer factory.

#include "platform/events/timer.h"
#include "platform/events/timer_base.h"

#include <QTimer>

#include <algorithm>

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
    void restart() override {
        timer_.stop();
        if (!running()) return;
        timer_.setSingleShot(mode_ == Mode::Single);
        timer_.start(period_);
    }

    QTimer timer_;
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
