#pragma once
// Notes the editor plays on the instrument itself (the drum pads): a note-on and its note-off on a
// MIDI channel, straight out of the output port.

namespace PlayedNotes {

// Channel 0..15 (held to its four bits), note and velocity 0..127 (held to their seven bits).
void NoteOn(int channel, int note, int velocity);
void NoteOff(int channel, int note);

}  // namespace PlayedNotes
