/*
 * Ends a wait for the instrument in one of three ways: an answer, a time-out or a refusal. Expect
 * arms a single-shot timer and subscribes State as a refusal hearer; whichever of time-out and
 * refusal comes first writes its text to the status place. Arrived stops both and takes the text
 * back, and Cancel stops both but leaves the text.
 */
#include "editing/core/instrument/answer_wait.h"

#include "editing/core/instrument/instrument_sends.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/notices/request_refusal.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "model/core/change_hub.h"
#include "model/views/transaction_views.h"

namespace AnswerWait {

// While a request is out the state hears the instrument's refusals: one ends the wait at once
// with its reason in place of the no-answer text.
struct Wait::State final : RequestRefusal::RefusalHearer {
    explicit State(StatusLabel& p) : place(p) {}
    ~State() override { stop(); }
    // The timer's action and the refusal subscription both refer to this object by address, so it
    // must not be copied.
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    // `waiting` stays true, since the request is still unanswered; only the hearing ends, so a
    // later refusal does not reach this wait.
    void timedOut() {
        stopHearing();
        tell(RequestTransaction::kNoAnswerText);
    }
    void Refused(const std::string& why) override {
        if (!waiting) return;
        stop();
        tell(why);
    }
    void tell(const std::string& text) {
        // One text per wait until Retract or Arrived: SharedPlace counts each non-empty text, and
        // a second would need a second clearing.
        if (told) return;
        told = true;
        place.SetText(text);
    }
    void stop() {
        waiting = false;
        stopHearing();
        if (timer) timer->setMode(platform::Timer::Mode::Off);
    }
    void hear() {
        // A repeated Expect keeps the subscription it already has.
        if (hearing) return;
        hearing = true;
        heard = RequestRefusal::Listen(*this);
    }
    void stopHearing() {
        if (!hearing) return;
        hearing = false;
        heard.reset();
    }

    StatusLabel& place;
    std::unique_ptr<platform::Timer> timer;  // made at the first request, on the clock of that time
    bool waiting = false;
    bool told = false;
    bool hearing = false;  // listening as a refusal hearer
    Subscription heard;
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
        s.timer->setAction([state = &s] { state->timedOut(); });
    }
    s.waiting = true;
    s.hear();
    s.timer->setMode(platform::Timer::Mode::Single);
}

void Wait::Arrived() {
    Cancel();
    Retract();
}

void Wait::Retract() {
    if (!state_->told) return;
    state_->told = false;
    state_->place.SetText("");
}

void Wait::Cancel() { state_->stop(); }

bool Wait::Waiting() const { return state_->waiting; }

bool Wait::Told() const { return state_->told; }

void SharedPlace::SetText(const std::string& text) {
    if (!text.empty()) {
        // With two waits telling, the count goes 0, 1, 2 and only the first writes; the clearings
        // take it to 1, then 0, and only the last empties the place.
        if (told_++ == 0) place_.SetText(text);
        return;
    }
    if (told_ > 0 && --told_ == 0) place_.SetText("");
}

}  // namespace AnswerWait
