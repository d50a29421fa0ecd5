/*
 * A single-shot timer carries the wait: Expect arms it, Arrived turns it off, and its expiry runs
 * tellNoAnswer.
 */
#include "editors/program/page_answer_wait.h"

#include "editing/core/instrument_sends.h"
#include "model/change_hub.h"
#include "platform/notices.h"

namespace PageAnswer {

namespace {

void tellNoAnswer() {
    // The view is looked up when the timer fires, so a status line attached after the wait began
    // is still used.
    if (auto* line = changeHub().view<PageStatusLine>()) return line->SetText(RequestTransaction::kNoAnswerText);
    platform::notices().add(RequestTransaction::kNoAnswerText);
}

}  // namespace

Wait::Wait() : timer_(platform::makeTimer()) {
    timer_->setPeriod(RequestTransaction::kAnswerTimeoutMs);
    timer_->setAction(&tellNoAnswer);
}

void Wait::Expect() {
    if (MIDI_Module::OnLine()) timer_->setMode(platform::Timer::Mode::Single);
}

void Wait::Arrived() { timer_->setMode(platform::Timer::Mode::Off); }

}  // namespace PageAnswer
