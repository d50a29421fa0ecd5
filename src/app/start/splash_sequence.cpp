/*
 * Counts timer ticks and runs each start-up action when its tick comes up; an empty action is
 * skipped, but its tick still counts.
 */
#include "app/start/splash_sequence.h"

namespace app {

Intr::Intr(Actions actions) : actions_(std::move(actions)), timer_(platform::makeTimer()) {
    timer_->setPeriod(kPeriodMs);
    timer_->setAction([this] { Timer3_Action(); });
}

void Intr::Event_Open(const std::string& longVersion) {
    verLab_ = "Version " + longVersion;
    timer_->setMode(platform::Timer::Mode::Multiple);
}

void Intr::Timer3_Action() {
    ++g3_;
    if (g3_ == kLoadTick) {
        if (actions_.loadData) actions_.loadData();
    } else if (g3_ == kShowMainTick) {
        if (actions_.showMain) actions_.showMain();
        // Stopped before close runs, so the timer is already off when the window goes.
        timer_->setMode(platform::Timer::Mode::Off);
        if (actions_.close) actions_.close();
    }
}

}  // namespace app
