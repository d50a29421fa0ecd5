#pragma once
// The computer-keyboard piano, as far as the window keys need it until the play tools are built:
// "z", "s", "x", "d", "c", "v", "g", "b", "h", "n", "j", "m" play semitones 0 to 11 above the
// octave base note (shellState().Octave) on the play tools' channel (editState().MIDI_CH) at their
// velocity (editState().MIDIVolume); letting the key go ends its note; space silences every note
// of that channel. Other keys do nothing. The keys held and the notes they sound are the key
// piano's state (ui/key_piano.h), where the MIDI set-up window's release timer sees them too; a
// note key is known there by its character code.

#include <string>

#include "editing/core/window_keys.h"

class ComputerKeyPiano final : public Key_Piano_Module::KeyPiano {
public:
    void PlayNoteON(const std::string& key) override;
    void PlayNoteOFF(const std::string& key) override;
};
