/*
 * Each wait runs a single-shot timer: Expect arms it on line, its expiry puts the no-answer text
 * in the status place once, and Arrived disarms it and clears that text. SharedPlace counts the
 * waits that have told, so that the text stays until the last one is answered.
 */
#include "editing/core/answer_wait.h"

#include "editing/core/instrument_sends.h"

namespace AnswerWait {

struct Wait::State {
    explicit State(StatusLabel& p) : place(p) {}
    void timedOut() {
        if (told) return;
        told = true;
        place.SetText(RequestTransaction::kNoAnswerText);
    }

    StatusLabel& place;
    std::unique_ptr<platform::Timer> timer;  // made at the first request, on the clock of that time
    bool waiting = false;
    bool told = false;
};

Wait::Wait(StatusLabel& place) : state_(std::make_unique<State>(place)) {}
Wait::~Wait() = default;
Wait::Wait(Wait&&) noexcept = default;
Wait& Wait::operator=(Wait&&) noexcept = default;

void Wait::Expect() {
    if (!MIDI_Module::OnLine()) return;
    State& s = *state_;
    if (!s.timer) {
        s.timer = platform::makeTimer();
        s.timer->setPeriod(RequestTransaction::kAnswerTimeoutMs);
        // The action holds the address of the heap-allocated State, which stays the same when the
        // Wait is moved.
        s.timer->setAction([state = &s] { state->timedOut(); });
    }
    s.waiting = true;
    s.timer->setMode(platform::Timer::Mode::Single);
}

void Wait::Arrived() {
    Cancel();
    // An answer in time leaves the place untouched, so other text there is not wiped.
    if (!state_->told) return;
    state_->told = false;
    state_->place.SetText("");
}

void Wait::Cancel() {
    state_->waiting = false;
    if (state_->timer) state_->timer->setMode(platform::Timer::Mode::Off);
}

bool Wait::Waiting() const { return state_->waiting; }

bool Wait::Told() const { return state_->told; }

void SharedPlace::SetText(const std::string& text) {
    if (!text.empty()) {
        if (told_++ == 0) place_.SetText(text);
        return;
    }
    if (told_ > 0 && --told_ == 0) place_.SetText("");
}

}  // namespace AnswerWait
