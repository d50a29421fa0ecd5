#pragma once
// Spoken announcements of the editor: a switch for speech output and a delayed one-shot utterance,
// so that several announcements in quick succession are spoken once, as the last of them.

#include <string>

namespace Speech_Module {

// The switch is editState().SpeachON and the stored text editState().SpeakText.

inline constexpr int kTalkDelayMs = 10;

// Stores text as the next utterance; when speech is on, (re)starts a one-shot timer that speaks the
// stored text through SpeakNow after kTalkDelayMs. When speech is off the text is only stored.
void Talk(const std::string& text);

// Whether text is the utterance Talk was last handed and has yet to speak: what hands it may still
// hand a truer text in its place.
bool Waiting(const std::string& text);

// A value text as it is spoken: the first hyphen after the first character becomes " minus ", so
// that "C-1" is read as "C minus 1"; a leading minus sign and any later hyphen stay as they are.
std::string Filter_Talk(const std::string& text);

}  // namespace Speech_Module
