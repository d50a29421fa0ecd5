/*
 * Keeps track of which computer keys are down and which keys' notes sound, two records that change
 * separately: key events alter only the held set, while the Trigger functions send the MIDI and
 * mark the notes. A note on stores its note and channel for the matching note off.
 */
#include "ui/key_piano.h"

#include "editing/core/instrument_sends.h"
#include "model/edit_state.h"
#include "platform/timer.h"

namespace Key_Piano_Module {

namespace {

KeyPianoState state;
// Not owned; may be null, and then notes start without a timer.
platform::Timer* releaseTimer = nullptr;

bool isKeyCode(int code) { return code >= 0 && code < kKeyCodes; }

}  // namespace

KeyPianoState& keyPiano() { return state; }

void reset() { state = KeyPianoState{}; }

void KeyPressed(int code) {
    if (isKeyCode(code)) state.held.insert(code);
}

// Needs no range check, as erasing an absent code does nothing.
void KeyReleased(int code) { state.held.erase(code); }

bool KeyHeld(int code) { return state.held.count(code) > 0; }

void Trigger_Note_ON(int code, int note) {
    if (!isKeyCode(code) || note < 0 || note > 127) return;
    const auto at = static_cast<std::size_t>(code);
    if (state.notes_key[at]) return;
    state.notes_key[at] = true;
    state.note[at] = note;
    // Kept with the key so that the note off matches even if MIDI_CH changes meanwhile: channel 2
    // sends 0x92, later 0x82.
    state.channel[at] = editState().MIDI_CH & 0x0F;
    MIDI_Module::Send_CC(true, 0x90 | state.channel[at], note, editState().MIDIVolume);
    if (releaseTimer) releaseTimer->setMode(platform::Timer::Mode::Multiple);
}

void Trigger_Note_OFF(int code) { Trigger_Note_OFF(code, editState().MIDIVolume); }

void Trigger_Note_OFF(int code, int velocity) {
    if (!isKeyCode(code)) return;
    const auto at = static_cast<std::size_t>(code);
    // A key whose note is not sounding sends nothing, so a repeated release is harmless.
    if (!state.notes_key[at]) return;
    state.notes_key[at] = false;
    MIDI_Module::Send_CC(true, 0x80 | state.channel[at], state.note[at], velocity);
}

void setReleaseTimer(platform::Timer* timer) { releaseTimer = timer; }

}  // namespace Key_Piano_Module
