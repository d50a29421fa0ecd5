#include "model/speech_module.h"

#include <memory>

#include "platform/speech.h"
#include "platform/timer.h"

namespace Speech_Module {

bool SpeachON = false;
std::string SpeakText;

namespace {

std::unique_ptr<platform::Timer>& speakTimer() {
    static std::unique_ptr<platform::Timer> timer;
    return timer;
}

}  // namespace

void Talk(const std::string& text) {
    SpeakText = text;
    if (!SpeachON) return;
    auto& timer = speakTimer();
    if (!timer) {
        timer = platform::makeTimer();
        timer->setPeriod(kTalkDelayMs);
        timer->setAction([] { platform::speech().speak(SpeakText); });
    }
    timer->setMode(platform::Timer::Mode::Single);
}

void reset() {
    SpeachON = false;
    SpeakText.clear();
    speakTimer().reset();
}

}  // namespace Speech_Module
