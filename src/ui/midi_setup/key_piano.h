#pragma once
// The computer keyboard as a small MIDI keyboard: the play tools' shared play state and the notes a
// key plays, without Qt.
//
// The twelve keys of the two lower letter rows ("z" to "m") play the semitones of one octave above
// editState().Octave, as single notes or as the chord in force (Declaration_Module::Chord()); "i" and
// "u" step the velocity editState().MIDIVolume by 5, "p" and "o" the octave by 12, "'" toggles the
// sustain pedal (controller 64) and space sends All Notes Off on all 16 channels. Every message goes
// out as three bytes on the play channel editState().MIDI_CH, with the copy to the virtual output,
// and only while the instrument is on line.
//
// A key is known by the key code of its position (getKeyCode). Which keys are held is told by the
// windows' key press and release events (KeyPressed, KeyReleased); the MIDI set-up window's release
// timer scans the codes 0 to 50 every 10 ms and ends the note of each key that is no longer held.
// A key ends exactly the notes it started, on the channel they went out on, whatever the octave,
// chord or channel in force by then; ReleaseAllKeys ends them all at once when the keyboard is lost
// (the program's windows lose the focus).

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform {
class Timer;
}

namespace Key_Piano_Module {

inline constexpr int kKeyCodes = 257;   // key codes 0..256
inline constexpr int kNoNoteKey = 100;  // getKeyCode and getKeyNumb for what has no note key
inline constexpr int kMinVelocity = 1;  // a note-on with velocity 0 would end the note
inline constexpr int kMaxVelocity = 127;

// What a sounding key started: the channel and every note sent, in the order sent.
struct StartedNotes {
    int channel = 0;
    std::vector<int> notes;
};

struct KeyPianoState {
    bool SUS_ON = false;  // the sustain pedal, shared with the virtual piano's SUSTAIN button
    int VPiano_Win = 0;   // 1 while the virtual piano window is shown (that window sets it)
    std::array<bool, kKeyCodes> notes_key{};       // the key's note or chord sounds
    std::array<StartedNotes, kKeyCodes> started{};  // what each sounding key sent
    std::set<int> held;                             // keys down now
};

KeyPianoState& keyPiano();
// Back to the start: nothing held or sounding, sustain off, the virtual piano not shown, no chord.
void reset();

// The computer-keyboard player: a key typed, by its text (only the first byte counts; letters in
// lower case only). A note key also counts as held until its release is told.
void PlayNoteON(const std::string& key);
// A key let go, by its text (either case: the key is the same); auto-repeat releases are not told.
void PlayNoteOFF(const std::string& key);

// Starts the note, or the chord in force, of note key `semitone` 0..11 above editState().Octave,
// unless that key sounds already, and starts the release timer (repeating). Notes above 127 are not
// sent; the key counts as sounding all the same.
void Trigger_Note_ON(int semitone);
// Ends what the key with that code started and clears its flag.
void Trigger_Note_OFF(int code);

// Semitone -> key code and key code -> semitone of the note keys; kNoNoteKey for any other.
int getKeyCode(int semitone);
int getKeyNumb(int code);
// The code of a typed note character ("z".."m", lower case), or nothing.
std::optional<int> noteKeyCode(char character);

// A note-on on the play channel for the virtual piano's mouse keyboard; nothing for a note outside
// 0..127. The velocity is held to 1..127.
void FirePiano(int note, int velocity);

// The note velocity as it goes out in a note-on: editState().MIDIVolume held to 1..127.
int NoteVelocity();
// Sets the sustain pedal and sends controller 64 (127 on, 0 off) on the play channel.
void SetSustain(bool on);

// The MIDI-channel pop-up, "Channel 1" to "Channel 16" at the pointer: the channel chosen 0..15, or
// nothing when it is dismissed.
std::optional<int> Popchannel();

// Key events of the windows.
void KeyPressed(int code);
void KeyReleased(int code);
bool KeyHeld(int code);
// The keyboard is lost (focus gone, window closed): no key counts as held, and every sounding key
// ends now.
void ReleaseAllKeys();

// The MIDI set-up window's release timer, registered while the window's model exists. Without one a
// key's note ends as soon as its release is told.
void setReleaseTimer(platform::Timer* timer);

// The transient status window the player's texts go to ("Octave 3"), attached by the app.
class StatusText {
public:
    virtual ~StatusText() = default;
    virtual void ShowStatus(const std::string& text) = 0;
};

// The virtual piano's SUSTAIN button, attached while that window is shown: its latched look.
class SustainButton {
public:
    virtual ~SustainButton() = default;
    virtual void SetValue(bool on) = 0;
};

}  // namespace Key_Piano_Module
