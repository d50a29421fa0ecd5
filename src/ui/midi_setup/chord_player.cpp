/*
 * Turns one played note into the notes of the chosen chord type and sends them as note-ons or
 * note-offs. PopMe and SetChord copy a row of the type table into NT; Notes adds each entry of NT
 * to the played note, and PlayChord and EndChord both send that list. ChordNo and NT belong
 * together, but type 0 leaves NT alone, so a player has to test ChordNo before it asks for a
 * chord.
 */
#include "ui/midi_setup/chord_player.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "codec/midi_codec.h"
#include "editing/core/channel_messages.h"
#include "editing/core/instrument/instrument_sends.h"
#include "editing/core/instrument_link.h"
#include "model/objects/edit_state.h"
#include "platform/dialogs/dialogs.h"
#include "ui/midi_setup/key_piano.h"

namespace {

struct ChordType {
    std::string_view name;
    std::vector<int> semitones;  // above the played note, the played note (0) first
};

const std::array<ChordType, ChordClass::kChordTypes>& chordTypes() {
    static const std::array<ChordType, ChordClass::kChordTypes> types = {{
        {"NONE", {}},
        {"Basic", {0, 7}},
        {"Major", {0, 4, 7}},
        {"Minor", {0, 3, 7}},
        {"Major(2)", {0, 7, 12, 16, 19}},
        {"Minor(2)", {0, 7, 12, 15, 19}},
        {"Major 7", {0, 4, 7, 10}},
        {"Minor 7", {0, 3, 7, 10}},
        {"Major 7 (2)", {0, 7, 10, 12, 16, 19}},
        {"Minor 7 (2)", {0, 7, 10, 12, 15, 19}},
    }};
    return types;
}

using MIDI_codec_Module::kNoteOn;
using MIDI_codec_Module::kNoteOff;
using MIDI_codec_Module::kHighestNote;

bool isType(int n) { return n >= 0 && n < ChordClass::kChordTypes; }
int playChannel() { return editState().MIDI_CH & 0x0F; }

}  // namespace

std::optional<int> ChordClass::PopMe() {
    std::vector<platform::MenuItem> items;
    for (int n = 0; n < kChordTypes; ++n) items.push_back({ChordName(n), n + 1});
    const std::optional<int> tag = platform::dialogs().popupMenu(items);
    // Menu tags are the type plus 1: "Minor" has tag 4 and gives type 3.
    if (!tag || !isType(*tag - 1)) return std::nullopt;
    ChordNo = *tag - 1;
    SetChord(ChordNo);
    return ChordNo;
}

// With "Major(2)" on note 120 the sums are 120, 127, 132, 136 and 139, and only 120 and 127 are
// kept.
std::vector<int> ChordClass::Notes(int note) const {
    std::vector<int> notes;
    for (const int semitone : NT)
        if (note + semitone >= 0 && note + semitone <= kHighestNote) notes.push_back(note + semitone);
    return notes;
}

std::vector<int> ChordClass::PlayChord(int note) {
    if (!InstrumentLink::OnLine()) return {};
    const std::vector<int> notes = Notes(note);
    for (const int each : notes) ChannelMessages::Send(true, kNoteOn + playChannel(), each, Key_Piano_Module::NoteVelocity());
    return notes;
}

// Works from NT as it is now; after a change of chord, the list PlayChord returned is what tells
// which notes sound.
void ChordClass::EndChord(int note) {
    if (!InstrumentLink::OnLine()) return;
    const int velocity = std::clamp(editState().MIDIVolume, 0, Key_Piano_Module::kMaxVelocity);
    for (const int each : Notes(note)) ChannelMessages::Send(true, kNoteOff + playChannel(), each, velocity);
}

std::string ChordClass::ChordName(int n) {
    return isType(n) ? std::string(chordTypes()[static_cast<std::size_t>(n)].name) : std::string();
}

void ChordClass::SetChord(int n) {
    if (n < 1 || !isType(n)) return;
    NT = chordTypes()[static_cast<std::size_t>(n)].semitones;
}

namespace Declaration_Module {

ChordClass& Chord() {
    static ChordClass chord;
    return chord;
}

// Assigns into the one instance, so references from Chord() stay valid.
void resetChord() { Chord() = ChordClass{}; }

}  // namespace Declaration_Module
