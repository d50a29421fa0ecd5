/*
 * Speaks a trimmed text at once unless it repeats the last one spoken here.
 */
#include "model/speech/speech_now.h"

#include "model/objects/edit_state.h"
#include "platform/notices/speech.h"

namespace Speech_Module {

namespace {

std::string trimmed(const std::string& text) {
    constexpr const char* kBlanks = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos) return {};
    // For " a b " first is 1 and last is 3, giving 3 characters; inner blanks stay.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

void SpeakNow(const std::string& text) {
    EditState& state = editState();
    const std::string words = trimmed(text);
    if (!state.SpeachON || words.empty() || words == state.Texttospeech) return;
    // Set only when speaking, so words skipped while speech is off can still be spoken later.
    state.Texttospeech = words;
    platform::speech().speak(words);
}

}  // namespace Speech_Module
