/*
 * Sends pad notes as channel messages, masking each argument to its field instead of refusing it.
 */
#include "editing/core/state/played_notes.h"

#include "codec/midi_codec.h"
#include "midi/ports/midi_send.h"

namespace PlayedNotes {

namespace {

using MIDI_codec_Module::kNoteOn;
using MIDI_codec_Module::kNoteOff;

}  // namespace

// Channel 17 becomes 1 and note 130 becomes 2.
void NoteOn(int channel, int note, int velocity) {
    MIDI_Module::Send_CC(true, kNoteOn + (channel & 0x0F), note & 0x7F, velocity & 0x7F);
}

void NoteOff(int channel, int note) { MIDI_Module::Send_CC(true, kNoteOff + (channel & 0x0F), note & 0x7F, 0); }

}  // namespace PlayedNotes
