/*
 * The timer's mode is the only record of a waiting send: restart sets Single, flush sets Off.
 */
#include "model/core/gathered_send.h"

#include <utility>

GatheredSend& GatheredSend::operator=(const GatheredSend& other) {
    // Self-assignment keeps a pending send.
    if (this != &other) {
        periodMs_ = other.periodMs_;
        action_ = nullptr;
        timer_.reset();
    }
    return *this;
}

void GatheredSend::restart(std::function<void()> action) {
    if (!timer_) {
        timer_ = platform::makeTimer();
        timer_->setPeriod(periodMs_);
    }
    action_ = action;
    timer_->setAction(std::move(action));
    timer_->setMode(platform::Timer::Mode::Single);
}

bool GatheredSend::flush() {
    if (!pending()) return false;
    // Off comes before the call, and the action runs from a copy, so an action that calls restart
    // leaves its new wait armed.
    timer_->setMode(platform::Timer::Mode::Off);
    const std::function<void()> action = action_;
    if (action) action();
    return true;
}

bool GatheredSend::pending() const { return timer_ && timer_->mode() == platform::Timer::Mode::Single; }
