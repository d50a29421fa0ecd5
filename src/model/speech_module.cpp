/*
 * Stores the latest announcement and lets a one-shot timer speak it, so a quick series ends in one
 * utterance.
 */
#include "model/speech_module.h"

#include <memory>

#include "model/edit_state.h"
#include "model/speech_window_timer.h"
#include "platform/speech.h"
#include "platform/timer.h"

namespace Speech_Module {

namespace {
// Borrowed, and preferred by Talk while set; nullptr returns Talk to its own timer.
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
    if (!state.speakTimer) {
        state.speakTimer = platform::makeTimer();
        state.speakTimer->setPeriod(kTalkDelayMs);
        // Fetches the stored text on firing, so a later Talk replaces the words still waiting.
        state.speakTimer->setAction([] { platform::speech().speak(editState().SpeakText); });
    }
    state.speakTimer->setMode(platform::Timer::Mode::Single);
}

}  // namespace Speech_Module
