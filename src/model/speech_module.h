#pragma once
// Spoken announcements of the editor: a switch for speech output and a delayed one-shot utterance,
// so that several announcements in quick succession are spoken once, as the last of them.

#include <string>

namespace Speech_Module {

// The switch is editState().SpeachON and the stored text editState().SpeakText.

inline constexpr int kTalkDelayMs = 250;

// Stores text as the next utterance; when speech is on, (re)starts a one-shot timer that speaks the
// stored text after kTalkDelayMs. When speech is off the text is only stored.
void Talk(const std::string& text);

}  // namespace Speech_Module
