/*
 * Plays notes from typed keys and remembers, per key code, what each key started. PlayNoteON marks
 * a note key as held and calls Trigger_Note_ON, which sends a note or chord and records it in
 * state.started; Trigger_Note_OFF later ends exactly that record. Two facts are kept apart:
 * state.held says which keys are down, state.notes_key which ones sound. With a release timer
 * registered, KeyReleased only updates held and leaves the ending to the timer's owner; without
 * one it ends the note itself.
 */
#include "platform/data/array_index.h"
#include "ui/midi_setup/key_piano.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string_view>

#include "codec/midi_codec.h"
#include "editing/core/channel_messages.h"
#include "editing/core/instrument/instrument_sends.h"
#include "editing/core/instrument_link.h"
#include "editing/core/play_settings.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "platform/dialogs/dialogs.h"
#include "platform/events/timer.h"
#include "ui/midi_setup/chord_player.h"

namespace Key_Piano_Module {

namespace {

// The note characters by semitone, and the key code of each one's key position.
constexpr std::string_view kNoteCharacters = "zsxdcvgbhnjm";
// Runs parallel to kNoteCharacters, and the index is the semitone: "z" is semitone 0 with code 6,
// "c" semitone 4 with code 8. Both must keep the same order and length.
constexpr std::array<int, 12> kNoteKeyCodes = {6, 1, 7, 2, 8, 9, 5, 11, 4, 45, 38, 46};

using MIDI_codec_Module::kNoteOn;
using MIDI_codec_Module::kNoteOff;
constexpr int kController = 0xB0;
constexpr int kSustainPedal = 64;
using MIDI_codec_Module::kHighestNote;

constexpr int kVelocityStep = 5;
// The highest step is from 121 to 126, so a step never passes 127.
constexpr int kVelocityStepsUpBelow = 122;   // "i" steps up only below this
constexpr int kVelocityStepsDownAbove = 4;   // "u" steps down only above this
constexpr int kOctaveStep = 12;
// Octave is a note number, not an octave count. Below 115 a step of 12 reaches 126 at most, still
// a valid note.
constexpr int kOctaveStepsUpBelow = 115;
constexpr int kOctaveStepsDownAbove = 0;

KeyPianoState state;
// Null while no timer is registered; not owned here.
platform::Timer* releaseTimer = nullptr;

bool isKeyCode(int code) { return code >= 0 && code < kKeyCodes; }
using platform::at;
int playChannel() { return std::clamp(editState().MIDI_CH, 0, 15); }
bool isNote(int note) { return note >= 0 && note <= kHighestNote; }
int releaseVelocity() { return std::clamp(editState().MIDIVolume, 0, kMaxVelocity); }

void showStatus(const std::string& text) {
    if (auto* status = changeHub().view<StatusText>()) status->ShowStatus(text);
}

// A single note-on; answers whether it went out.
bool sendNoteOn(int channel, int note) {
    if (!isNote(note) || !InstrumentLink::OnLine()) return false;
    ChannelMessages::Send(true, kNoteOn + channel, note, NoteVelocity());
    return true;
}

void sendNotesOff(const StartedNotes& started) {
    for (const int note : started.notes)
        if (isNote(note)) ChannelMessages::Send(true, kNoteOff + (started.channel & 0x0F), note, releaseVelocity());
}

void stepVelocity(int direction) {
    const int velocity = editState().MIDIVolume;
    // At 122 or more nothing changes, yet the status text below still shows the value in force.
    if (direction > 0 && velocity < kVelocityStepsUpBelow) PlaySettings::SetVelocity(velocity + kVelocityStep);
    // Never below 1: a note-on with velocity 0 would be a note-off.
    if (direction < 0 && velocity > kVelocityStepsDownAbove) {
        // From 5 the plain step would give 0; the maximum makes it 1.
        PlaySettings::SetVelocity(std::max(kMinVelocity, velocity - kVelocityStep));
    }
    showStatus("Note Velocity: " + std::to_string(editState().MIDIVolume));
}

void stepOctave(int direction) {
    const int octave = editState().Octave;
    if (direction > 0 && octave < kOctaveStepsUpBelow) PlaySettings::SetOctave(octave + kOctaveStep);
    if (direction < 0 && octave > kOctaveStepsDownAbove) PlaySettings::SetOctave(octave - kOctaveStep);
    // An Octave of 60 shows as 60 / 12 - 2 = 3, and 0 shows as -2.
    showStatus("Octave " + std::to_string(editState().Octave / kOctaveStep - 2));
}

void toggleSustain() {
    SetSustain(!state.SUS_ON);
    // SetSustain has already flipped SUS_ON, so both branches show the new state. While the
    // virtual piano is shown its button tells it, and no status text appears.
    if (state.VPiano_Win == 1) {
        if (auto* button = changeHub().view<SustainButton>()) button->SetValue(state.SUS_ON);
        return;
    }
    showStatus(state.SUS_ON ? "Sustain ON" : "Sustain OFF");
}

// Goes through unsigned char so that a byte above 127 does not turn negative. Empty text gives 0,
// which matches no key.
int codeOf(const std::string& key) { return key.empty() ? 0 : static_cast<unsigned char>(key.front()); }

}  // namespace

KeyPianoState& keyPiano() { return state; }

// Sends nothing: sounding notes are forgotten, not ended, so call ReleaseAllKeys first if keys may
// sound. The registered release timer stays.
void reset() {
    state = KeyPianoState{};
    Declaration_Module::resetChord();
}

void PlayNoteON(const std::string& key) {
    const int c = codeOf(key);
    if (c == ' ') {
        if (InstrumentLink::OnLine()) ChannelMessages::Silence();
        return;
    }
    if (const std::optional<int> code = noteKeyCode(static_cast<char>(c))) {
        // The key is marked as held before its note starts; a sounding key that is not held is
        // what the release timer ends.
        KeyPressed(*code);
        Trigger_Note_ON(getKeyNumb(*code));
        return;
    }
    switch (c) {
        case 'i': stepVelocity(+1); break;
        case 'u': stepVelocity(-1); break;
        case 'p': stepOctave(+1); break;
        case 'o': stepOctave(-1); break;
        case '\'': toggleSustain(); break;
        default: break;
    }
}

void PlayNoteOFF(const std::string& key) {
    if (key.empty()) return;
    const auto lower = static_cast<char>(std::tolower(static_cast<unsigned char>(key.front())));
    if (const std::optional<int> code = noteKeyCode(lower)) KeyReleased(*code);
}

// With Octave 48, semitone 4 has key code 8 and plays note 52.
void Trigger_Note_ON(int semitone) {
    const int k = getKeyCode(semitone);
    // kNoNoteKey (100) lies inside the key code range, so it needs its own test. The notes_key
    // test drops the repeats of a key kept down.
    if (!isKeyCode(k) || k == kNoNoteKey || state.notes_key[at(k)]) return;
    state.notes_key[at(k)] = true;
    const int note = semitone + editState().Octave;
    StartedNotes& started = state.started[at(k)];
    started = StartedNotes{playChannel(), {}};
    ChordClass& chord = Declaration_Module::Chord();
    if (chord.ChordNo < 1) {
        // Only a note that went out is recorded. Off line or above 127 the list stays empty, and
        // letting the key go sends nothing.
        if (sendNoteOn(started.channel, note)) started.notes.push_back(note);
    } else {
        started.notes = chord.PlayChord(note);
    }
    if (releaseTimer) releaseTimer->setMode(platform::Timer::Mode::Multiple);
}

// The record is taken out and the flag cleared before anything is sent. The slot is then reset
// explicitly, since a moved-from list has no guaranteed content.
void Trigger_Note_OFF(int code) {
    if (!isKeyCode(code)) return;
    state.notes_key[at(code)] = false;
    StartedNotes ended = std::move(state.started[at(code)]);
    state.started[at(code)] = StartedNotes{};
    sendNotesOff(ended);
}

int getKeyCode(int semitone) {
    if (semitone < 0 || semitone >= static_cast<int>(kNoteKeyCodes.size())) return kNoNoteKey;
    return kNoteKeyCodes[static_cast<std::size_t>(semitone)];
}

int getKeyNumb(int code) {
    const auto* found = std::find(kNoteKeyCodes.begin(), kNoteKeyCodes.end(), code);
    return found == kNoteKeyCodes.end() ? kNoNoteKey : static_cast<int>(found - kNoteKeyCodes.begin());
}

std::optional<int> noteKeyCode(char character) {
    const std::size_t semitone = kNoteCharacters.find(character);
    if (character == '\0' || semitone == std::string_view::npos) return std::nullopt;
    return getKeyCode(static_cast<int>(semitone));
}

// Leaves no record in state.started, so neither a key release nor ReleaseAllKeys ends this note;
// that is up to the caller.
void FirePiano(int note, int velocity) {
    if (!isNote(note) || !InstrumentLink::OnLine()) return;
    ChannelMessages::Send(true, kNoteOn + playChannel(), note, std::clamp(velocity, kMinVelocity, kMaxVelocity));
}

int NoteVelocity() { return std::clamp(editState().MIDIVolume, kMinVelocity, kMaxVelocity); }

// The state changes off line too; only the controller message depends on the link.
void SetSustain(bool on) {
    state.SUS_ON = on;
    if (InstrumentLink::OnLine()) ChannelMessages::Send(true, kController + playChannel(), kSustainPedal, on ? 127 : 0);
}

std::optional<int> Popchannel() {
    std::vector<platform::MenuItem> items;
    for (int tag = 1; tag <= 16; ++tag) items.push_back({"Channel " + std::to_string(tag), tag});
    const std::optional<int> tag = platform::dialogs().popupMenu(items);
    if (!tag || *tag < 1 || *tag > 16) return std::nullopt;
    // Tag 10, "Channel 10", gives 9. The choice is only returned; editState().MIDI_CH is not
    // touched here.
    return *tag - 1;
}

void KeyPressed(int code) {
    if (isKeyCode(code)) state.held.insert(code);
}

// Erasing a code that is not held does no harm, so a release without a known press is accepted.
void KeyReleased(int code) {
    state.held.erase(code);
    if (!releaseTimer && isKeyCode(code) && state.notes_key[at(code)]) Trigger_Note_OFF(code);
}

bool KeyHeld(int code) { return state.held.count(code) > 0; }

// Ends the notes directly, without waiting for the release timer.
void ReleaseAllKeys() {
    state.held.clear();
    for (int code = 0; code < kKeyCodes; ++code)
        if (state.notes_key[at(code)]) Trigger_Note_OFF(code);
}

// The timer is kept as a bare pointer: pass null before it is destroyed, or the next note started
// would use a dead timer.
void setReleaseTimer(platform::Timer* timer) { releaseTimer = timer; }

}  // namespace Key_Piano_Module
