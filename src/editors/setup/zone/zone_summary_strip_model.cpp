/*
 * Turns a zone's five summary values into the texts and key numbers a strip draws, and maps MIDI
 * notes to pixel columns on its small keyboard. ReadZone looks the program up in the object store
 * and returns a ZoneTexts with strings of its own. KeyMarkers remembers the marked notes and
 * places their markers with the same key positions as KeyLeft. Positions are computed from a note
 * held to the keyboard's range.
 */
#include "editors/setup/zone/zone_summary_strip_model.h"

#include <algorithm>
#include <cstdio>

#include "codec/midi_codec.h"
#include "codec/object_kinds.h"
#include "model/core/shown_name.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/program/program_categories.h"
#include "params/labels/bank_number_text.h"
#include "params/text/key_names.h"

namespace ZoneSummaryStrip {

namespace {

constexpr int kOctave = 25;
constexpr int kLeft[12] = {0, 3, 5, 8, 9, 10, 13, 15, 19, 21, 22, 25};
constexpr int kRight[12] = {0, 4, 6, 9, 10, 11, 14, 16, 20, 22, 23, 26};

int heldKey(int note) { return std::clamp(note, 0, MIDI_codec_Module::kNotes - 1); }

std::string digits(int value, int width) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", width, value);
    return text;
}

}  // namespace

// Note 61 is key 1 of octave 5: 25 * 5 + 3 = 128.
int KeyLeft(int note) {
    const int n = heldKey(note);
    return kOctave * (n / 12) + kLeft[n % 12];
}

int KeyRight(int note) {
    const int n = heldKey(note);
    return kOctave * (n / 12) + kRight[n % 12] + 1;
}

ZoneTexts ReadZone(const std::array<int, 5>& values) {
    ZoneTexts z;
    z.id = values[0] * 256 + values[1];
    const int channel = std::clamp(values[4], 1, 16);
    z.Chan = channel - 1;
    z.KeyL = heldKey(values[2]);
    z.KeyR = heldKey(values[3]);
    const ZR5Class* store = editState().ZR5OBJ;
    // Keys and channel are set before this return, so a zone without a stored program still
    // carries them; shown stays false and the texts stay empty.
    if (z.id < 0 || z.id > ObjectKinds::kStoreLastId || store == nullptr || !store->Program.contains(z.id)) return z;
    z.shown = true;
    const ObjProgramClass& program = store->Program[z.id];
    z.mProgName = ShownName::of(program.Name());
    z.mCatM = Program_Banks_Module::CategoryPrg_M(program.CatM());
    z.mChan = "Chn: " + std::to_string(channel);
    // Id 261 gives bank 2 and "005", since 261 = 2 * 128 + 5.
    z.mBnPr = Program_Banks_Module::BankNameSM(z.id / 128) + ": " + digits(z.id % 128, 3);
    z.idText = digits(z.id, 4);
    z.lowName = Key_Piano_Module::KEYLIST(z.KeyL);
    z.highName = Key_Piano_Module::KEYLIST(z.KeyR);
    return z;
}

ZoneNumber NumberOf(int index) { return {std::to_string(index + 1) + ".", index <= 8 ? 7 : 1}; }

int KeyMarkers::Set(int note) {
    if (note >= 0 && note < MIDI_codec_Module::kNotes) KeysOn_[static_cast<std::size_t>(note)] = true;
    // Note 130 marks nothing but still gets the position of key 127: 395 + 265 = 660.
    return kKeyboardLeft + KeyLeft(note);
}

bool KeyMarkers::On(int note) const { return note >= 0 && note < MIDI_codec_Module::kNotes && KeysOn_[static_cast<std::size_t>(note)]; }

std::array<bool, MIDI_codec_Module::kNotes> KeyMarkers::TakeAll() {
    std::array<bool, MIDI_codec_Module::kNotes> taken = KeysOn_;
    KeysOn_.fill(false);
    return taken;
}

}  // namespace ZoneSummaryStrip
