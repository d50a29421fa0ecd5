/*
 * Turns key presses, wheel moves and slider values into MIDI messages and changes of the play
 * settings. Key_ON stores under the key's number the channel and notes it started, and Key_OFF
 * reads them back, so the two must be given the same key number. The private send drops its
 * message while the instrument is off line. The slider is opened in two steps: OpenSlider clears
 * Adj and answers the range, and SliderMoved takes effect once the window has set Adj.
 */
#include "ui/play/virtual_piano_model.h"

#include <algorithm>

#include "codec/midi_codec.h"
#include "codec/object_kinds.h"
#include "editing/core/channel_messages.h"
#include "editing/core/instrument/instrument_sends.h"
#include "editing/core/instrument_link.h"
#include "editing/core/play_settings.h"
#include "model/objects/edit_state.h"
#include "params/text/key_names.h"
#include "ui/midi_setup/chord_player.h"
#include "ui/midi_setup/key_piano.h"

namespace VirtualPiano {

namespace {

using MIDI_codec_Module::kNoteOn;
using MIDI_codec_Module::kNoteOff;
constexpr int kControl = 0xB0;
constexpr int kPitchBend = 0xE0;
constexpr int kModulationController = 1;
constexpr int kSustainController = 64;
constexpr int kLastOctave = 6;

int channel() { return std::clamp(editState().MIDI_CH, 0, (ObjectKinds::kChannels - 1)); }
// A note-on of velocity 0 is a note-off, so the notes played go out at 1 at least.
int velocity() { return std::clamp(editState().MIDIVolume, 1, 127); }
int dataByte(int value) { return std::clamp(value, 0, 127); }

// Off line nothing goes out.
void send(bool copy, int status, int data1, int data2) {
    if (InstrumentLink::OnLine()) ChannelMessages::Send(copy, status, data1, data2);
}

}  // namespace

std::string Model::Key_ON(int key) {
    if (key < 0 || key >= MIDI_codec_Module::kNotes || !InstrumentLink::OnLine()) return {};
    Started& started = started_[static_cast<std::size_t>(key)];
    // At the starting Transp of 36, key 24 plays note 60.
    const int note = key + Transp;
    if (!started.on) {
        ChordClass& chord = Declaration_Module::Chord();
        if (chord.ChordNo > 0) {
            started = {true, channel(), chord.PlayChord(note)};
        } else {
            // The return comes before started is set, so letting such a key go sends nothing. Key
            // 100 at Transp 36 would be note 136.
            if (note > 127) return {};
            Key_Piano_Module::FirePiano(note, velocity());
            started = {true, channel(), {note}};
        }
    } else {
        // Played again by a drag: the same notes struck again.
        for (const int each : started.notes) send(true, kNoteOn + started.channel, each, velocity());
    }
    return "Play Chn: " + std::to_string(started.channel + 1) + " Key: " + Key_Piano_Module::KEYLIST(note) +
           " Vel: " + std::to_string(velocity());
}

void Model::Key_OFF(int key) {
    if (key < 0 || key >= MIDI_codec_Module::kNotes) return;
    Started& started = started_[static_cast<std::size_t>(key)];
    if (!started.on) return;
    started.on = false;
    // The stored channel is used, not channel(), which may have changed since the press.
    for (const int each : started.notes) send(true, kNoteOff + started.channel, each, 0);
    started.notes.clear();
}

std::string Model::Modulation(int value) {
    send(false, kControl + channel(), kModulationController, dataByte(value));
    return "Modulation: " + std::to_string(value);
}

std::string Model::Pitch(int value) {
    // The wheel's value goes out as the high data byte with the low one 0: 64 means 64 * 128 =
    // 8192, the middle of the 14-bit bend range.
    send(false, kPitchBend + channel(), 0, dataByte(value));
    return "Pitch: " + std::to_string(value);
}

void Model::PitchReleased() { send(false, kPitchBend + channel(), 0, MIDI_codec_Module::kPitchBendCentre); }

bool Model::Sustain() {
    // A reference, so the inversion below changes the shared state itself and not a copy.
    bool& on = Key_Piano_Module::keyPiano().SUS_ON;
    on = !on;
    send(false, kControl + channel(), kSustainController, on ? 127 : 0);
    return on;
}

Model::SliderRange Model::OpenSlider(Adjust what) {
    Adj = kNothing;
    SliderRange range;
    switch (what) {
    case kChannel: range = {0, (ObjectKinds::kChannels - 1), channel()}; break;
    case kVelocity: range = {1, 127, velocity()}; break;
    // Transp is a multiple of 12, so the division is exact: 36 opens the slider at 3.
    case kOctave: range = {0, kLastOctave, Transp / 12}; break;
    case kNothing: break;
    }
    return range;
}

void Model::SliderMoved(int value) {
    switch (Adj) {
    case kChannel: PlaySettings::SetChannel(std::clamp(value, 0, (ObjectKinds::kChannels - 1))); break;
    case kVelocity: PlaySettings::SetVelocity(std::clamp(value, 1, 127)); break;
    // A value of 5 makes key 0 note 60. Keys already held still end properly, because their notes
    // are stored.
    case kOctave: Transp = 12 * std::clamp(value, 0, kLastOctave); break;
    default: break;
    }
}

void Model::ChannelWheel(int deltaY, int step) {
    if (deltaY == 0) return;
    // Only the sign of deltaY counts, and a step of -1 reverses the direction. A result past
    // either end is dropped, not wrapped: on the last channel a step up changes nothing.
    const int next = editState().MIDI_CH + (deltaY < 0 ? -step : step);
    if (next >= 0 && next <= (ObjectKinds::kChannels - 1)) PlaySettings::SetChannel(next);
}

int Model::keyOf(int note) const {
    const int key = note - Transp;
    // At Transp 36 note 60 is key 24, while note 30 gives -6 and so answers -1.
    return key >= 0 && key < MIDI_codec_Module::kNotes ? key : -1;
}

bool Model::sounding(int key) const { return key >= 0 && key < MIDI_codec_Module::kNotes && started_[static_cast<std::size_t>(key)].on; }

std::string Model::channelText() { return "Chn. " + std::to_string(channel() + 1); }

std::string Model::velocityText() { return "Vel." + std::to_string(editState().MIDIVolume); }

std::string Model::octaveText() const { return " Oct + " + std::to_string(Transp / 12); }

}  // namespace VirtualPiano
