/*
 * Delays an announcement by storing its text in the shared edit state and starting a one-shot
 * timer. Calls made before the timer fires replace the text, so just the last is spoken.
 */
#include "model/speech/speech_module.h"

#include <memory>

#include "model/objects/edit_state.h"
#include "model/speech/speech_now.h"
#include "model/speech/speech_window_timer.h"
#include "platform/events/timer.h"

namespace Speech_Module {

namespace {
// Not owned: it has to be reset to nullptr before the window's timer is destroyed.
platform::Timer* windowTimer = nullptr;
}

void setSpeakTimer(platform::Timer* timer) { windowTimer = timer; }

void Talk(const std::string& text) {
    EditState& state = editState();
    state.SpeakText = text;
    if (!state.SpeachON) return;
    if (windowTimer) {
        windowTimer->setMode(platform::Timer::Mode::Single);
        return;
    }
    // Created on first use and kept in the edit state for later calls.
    if (!state.speakTimer) {
        state.speakTimer = platform::makeTimer();
        state.speakTimer->setPeriod(kTalkDelayMs);
        // Reads the text when the timer fires, not when it is set up.
        state.speakTimer->setAction([] { SpeakNow(editState().SpeakText); });
    }
    state.speakTimer->setMode(platform::Timer::Mode::Single);
}

bool Waiting(const std::string& text) {
    const EditState& state = editState();
    if (!state.SpeachON || state.SpeakText != text) return false;
    // Picks the timer by the same preference as Talk.
    const platform::Timer* timer = windowTimer != nullptr ? windowTimer : state.speakTimer.get();
    return timer != nullptr && timer->mode() == platform::Timer::Mode::Single;
}

std::string Filter_Talk(const std::string& text) {
    // Starting at 1 spares a leading sign: "-5" stays, "C-1" becomes "C minus 1". An empty text
    // finds nothing and is returned as it is.
    const auto hyphen = text.find('-', 1);
    if (hyphen == std::string::npos) return text;
    return text.substr(0, hyphen) + " minus " + text.substr(hyphen + 1);
}

}  // namespace Speech_Module
