#pragma once
// The on-screen keyboard window (VPiano) without Qt: what its keys, wheels, SUSTAIN and pop-up value
// slider send and set, and the texts it shows. Everything goes out on the play tools' channel
// (editState().MIDI_CH) at their velocity (editState().MIDIVolume), three bytes at a time, and only
// while the instrument is on line.
//
// A key plays a single note, or the chord in force when one is chosen (Declaration_Module::Chord()).
// A key ends exactly what it started: the notes and channel of each played key are kept, so a change
// of octave, chord, channel or velocity while a key is held leaves no note sounding. The sustain
// state is the computer keyboard's (Key_Piano_Module::keyPiano().SUS_ON).

#include <array>
#include <string>
#include <vector>

#include "codec/midi_codec.h"

namespace VirtualPiano {

class Model {
public:
    static constexpr int kStartTransp = 36;

    // What the pop-up slider edits.
    enum Adjust { kNothing = 0, kChannel = 1, kVelocity = 2, kOctave = 3 };
    struct SliderRange {
        int min = 0;
        int max = 0;
        int value = 0;
    };

    int Transp = kStartTransp;  // the note of key 0, a multiple of 12 from 0 to 72
    int Adj = kNothing;

    // A key of the keyboard played and let go; answers the status strip's text ("" for none).
    std::string Key_ON(int key);
    void Key_OFF(int key);
    // The wheels moved by the user; each answers the status strip's text.
    std::string Modulation(int value);
    std::string Pitch(int value);
    // The pitch wheel let go: the bend back to the centre.
    void PitchReleased();
    // SUSTAIN clicked: inverts the shared sustain state and answers it.
    bool Sustain();

    // A read-out label opens the pop-up slider: its range and value. Adj becomes 0, so that setting
    // the slider changes nothing; the window then sets Adj to `what`. The velocity runs from 1: a
    // note-on of velocity 0 would end the note.
    SliderRange OpenSlider(Adjust what);
    // The pop-up slider moved.
    void SliderMoved(int value);
    // The mouse wheel over the channel label: the step is the user's wheel direction (+1 or -1).
    void ChannelWheel(int deltaY, int step);

    // The key a received note lights, or -1 when the keyboard has no such key.
    int keyOf(int note) const;
    // A played key still sounding.
    bool sounding(int key) const;

    // The read-outs.
    static std::string channelText();
    static std::string velocityText();
    std::string octaveText() const;

private:
    struct Started {
        bool on = false;
        int channel = 0;
        std::vector<int> notes;  // in the order they went out
    };
    std::array<Started, MIDI_codec_Module::kNotes> started_{};
};

}  // namespace VirtualPiano
