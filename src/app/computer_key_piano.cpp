#include "app/computer_key_piano.h"

#include <string_view>

#include "app/shell_state.h"
#include "midi/ports/midi_send.h"
#include "model/edit_state.h"

namespace {

constexpr std::string_view kNoteKeys = "zsxdcvgbhnjm";
constexpr int kNoteOn = 0x90;
constexpr int kNoteOff = 0x80;
constexpr int kController = 0xB0;
constexpr int kAllNotesOff = 123;

int channel() { return editState().MIDI_CH & 0x0F; }

}  // namespace

void ComputerKeyPiano::PlayNoteON(const std::string& key) {
    if (key.size() != 1) return;
    if (key[0] == ' ') {
        MIDI_Module::Send_CC(true, kController + channel(), kAllNotesOff, 0);
        sounding_.clear();
        return;
    }
    const auto semitone = kNoteKeys.find(key[0]);
    if (semitone == std::string_view::npos || sounding_.count(key[0]) != 0) return;
    const int note = shellState().Octave + static_cast<int>(semitone);
    if (note < 0 || note > 127) return;
    MIDI_Module::Send_CC(true, kNoteOn + channel(), note, editState().MIDIVolume);
    sounding_[key[0]] = (channel() << 8) | note;
}

void ComputerKeyPiano::PlayNoteOFF(const std::string& key) {
    if (key.size() != 1) return;
    const auto found = sounding_.find(key[0]);
    if (found == sounding_.end()) return;
    MIDI_Module::Send_CC(true, kNoteOff + (found->second >> 8), found->second & 0x7F, 0);
    sounding_.erase(found);
}
