#pragma once
// The notes the computer keyboard plays, as far as the MIDI set-up window's release timer needs
// them: which keys are held now (told by the windows' key press and release events), which keys'
// notes sound, and the release of a key's note.

#include <array>
#include <set>

namespace platform {
class Timer;
}

namespace Key_Piano_Module {

inline constexpr int kKeyCodes = 257;  // key codes 0..256

struct KeyPianoState {
    std::array<bool, kKeyCodes> notes_key{};  // the note started by the key sounds
    std::array<int, kKeyCodes> note{};        // the note number the key started
    std::array<int, kKeyCodes> channel{};     // the channel the note went out on
    std::set<int> held;                       // keys down now
};

KeyPianoState& keyPiano();
void reset();

// Key events of the windows; an auto-repeated press is no new press.
void KeyPressed(int code);
void KeyReleased(int code);
bool KeyHeld(int code);

// Starts the note of a key unless it sounds already, and starts the release timer (repeating).
void Trigger_Note_ON(int code, int note);
// Clears the key's flag and sends its note off, on the channel its note went out on, with velocity
// MIDIVolume or the one given.
void Trigger_Note_OFF(int code);
void Trigger_Note_OFF(int code, int velocity);

// The MIDI set-up window's release timer, registered while the window exists.
void setReleaseTimer(platform::Timer* timer);

}  // namespace Key_Piano_Module
