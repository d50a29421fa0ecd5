#pragma once
// The decoders of the two master sections the instrument sends, into the master values MST_PAR
// (params/parameter_state.h), synchronously: no edit can run between two of their fields.
//
// APL_Master takes the unpacked MIDI-mode section (the master object's DAT_M): the 38 fields of
// the master page and the MIDI page (kMidiModeFields), then copies the clock source and the tempo
// into the setup values (STP_PAR row 0: 1026, 1025, 1027) and seeds the remembered setup tempo
// (editingState().Setup_mTempo) with a received tempo that is not 0 while it is still 0.
// APL_MasterEQCOMP takes the unpacked effects section (DAT_F): every effect row the master shares
// with the setup's effects layout, read where and as the row says (model/setup_effect_description.h:
// the EQ, compressor and bar, the allocation, sends, send points, aux chains and overrides; the
// unshown aux rows are not in the block).
//
// A value is kept as the instrument holds it, also outside its control's range (an allocation of
// 2 stays 2, and its toggle then gives 0). A block shorter than a field's bytes keeps that field's
// value and every field it holds is taken; the answer then names how many fields were missing.

#include "platform/byte_buffer.h"
#include "platform/problem.h"

namespace New_MasterModule {

// How a field of the MIDI-mode section is read from its bytes.
enum class MidiModeReading {
    Byte,        // byte p
    SignedPair,  // byte p + 1, less 256 when byte p is 128 or more
    Word,        // byte p * 256 + byte p + 1
    TempoWhole,  // the word in hundredths of a beat, div 100
    TempoCents,  // mod 100
    IsOne,       // 1 when byte p is 1, else 0
    Channel,     // byte p - 1 (the byte holds 1..16)
};

struct MidiModeField {
    int byte;
    int parameter;
    MidiModeReading reading;
};

inline constexpr MidiModeField kMidiModeFields[] = {
    {2, 2, MidiModeReading::Byte},         {3, 4, MidiModeReading::SignedPair},
    {5, 6, MidiModeReading::SignedPair},   {8, 8, MidiModeReading::Byte},
    {12, 10, MidiModeReading::Byte},       {13, 12, MidiModeReading::Word},
    {16, 14, MidiModeReading::Byte},       {18, 16, MidiModeReading::Byte},
    {20, 18, MidiModeReading::Byte},       {22, 20, MidiModeReading::Byte},
    {23, 21, MidiModeReading::TempoWhole}, {23, 22, MidiModeReading::TempoCents},
    {26, 24, MidiModeReading::Byte},       {28, 26, MidiModeReading::Byte},
    {31, 29, MidiModeReading::Byte},       {32, 30, MidiModeReading::Byte},
    {33, 32, MidiModeReading::Word},       {35, 33, MidiModeReading::Byte},
    {36, 34, MidiModeReading::Byte},       {38, 36, MidiModeReading::Byte},
    {42, 40, MidiModeReading::Byte},       {43, 42, MidiModeReading::Word},
    {45, 43, MidiModeReading::Byte},       {47, 45, MidiModeReading::Byte},
    {49, 47, MidiModeReading::Byte},       {50, 48, MidiModeReading::Byte},
    {51, 49, MidiModeReading::IsOne},      {52, 50, MidiModeReading::Channel},
    {53, 51, MidiModeReading::Byte},       {54, 52, MidiModeReading::Byte},
    {55, 53, MidiModeReading::Byte},       {57, 55, MidiModeReading::Byte},
    {59, 57, MidiModeReading::Byte},       {60, 58, MidiModeReading::Byte},
    {61, 59, MidiModeReading::Byte},       {62, 60, MidiModeReading::Byte},
    {63, 62, MidiModeReading::SignedPair}, {72, 70, MidiModeReading::Byte},
};

// The setup values the MIDI-mode section also sets (row 0 of STP_PAR).
inline constexpr int kSetupTempo = 1025;
inline constexpr int kSetupClockSource = 1026;
inline constexpr int kSetupTempoCents = 1027;

platform::Outcome APL_Master(const platform::ByteBuffer& block);
platform::Outcome APL_MasterEQCOMP(const platform::ByteBuffer& block);

}  // namespace New_MasterModule
