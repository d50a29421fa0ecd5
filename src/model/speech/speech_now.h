#pragma once
// Speaking a text at once, without the delay of Talk: used where a selection names what was
// selected, so that repeating the same selection does not repeat the words.

#include <string>

namespace Speech_Module {

// Trims white space from both ends of text; when speech output is on (editState().SpeachON), the
// trimmed text is not empty and differs from the text this spoke last (editState().Texttospeech), remembers it and speaks it,
// interrupting speech under way. Otherwise does nothing.
void SpeakNow(const std::string& text);

}  // namespace Speech_Module
