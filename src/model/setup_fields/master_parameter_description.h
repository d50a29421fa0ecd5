#pragma once
// The master settings that the MIDI page and the master table page show: one row per master
// parameter number holding every fact about it once: its caption, its range, the code of its value
// text (the MIDI-mode labels), the page that shows it, the look of its control and the address of its
// parameter-change message (object 14: first part 0 for a common parameter, 1 for a MIDI parameter)
// and its place in the master's MIDI-mode block, where its value lives.
// The page rows and the address table are built from these rows or read through them; a page's own
// geometry stays in its rows. The EQ, compressor and effect rows of the master pages are the setup
// effect block's parameters (model/setup/setup_effect_description.h).

#include <cstddef>
#include <iterator>
#include <span>

#include "model/parameters/parameter_facts.h"

namespace master_parameters {

using parameter_facts::Address;
using parameter_facts::Range;

// The page and side of the page that shows a parameter.
enum class Page { MidiReceive, MidiTransmit, Table };

// The kind of control the page shows the parameter with.
enum class Look { Field, Led, Drag };

// How a value sits in the master's MIDI-mode block (the unpacked section, MasterClass::DAT_M).
enum class Encoding {
    Byte,        // byte p
    SignedPair,  // byte p + 1, less 256 when byte p is 128 or more
    Word,        // byte p * 256 + byte p + 1
    TempoWhole,  // the word in hundredths of a beat, div 100
    TempoCents,  // mod 100
    IsOne,       // 1 when byte p is 1, else 0
    Channel,     // byte p - 1 (the byte holds 1..16)
};

// The first byte of a value in the MIDI-mode block and its encoding.
struct BytePlace {
    int byte;
    Encoding encoding;
};

// The number of bytes a value of the encoding takes in the block.
constexpr int widthOf(Encoding encoding) {
    return encoding == Encoding::Byte || encoding == Encoding::IsOne || encoding == Encoding::Channel ? 1 : 2;
}

struct MasterParameter {
    int number;  // the index in the master table and its values
    const char* name;
    Range range;
    int text;  // the formatter code of its value text
    Page page;
    Look look;
    Address address;  // every row has one; (0, 0, 0) is the first common parameter's
    BytePlace place;  // where the master's MIDI-mode block holds it
};

// First parts of the two address tables.
inline constexpr int kCommonSection = 0;
inline constexpr int kMidiSection = 1;

namespace rows {

using L = Look;
using P = Page;
using E = Encoding;

// In number order.
inline constexpr MasterParameter kAll[] = {
    {2, "Numeric Entry", {0, 1}, 224, P::Table, L::Field, {0, 0, 0}, {2, E::Byte}},
    {4, "Tune", {-100, 100}, 221, P::Table, L::Drag, {0, 0, 1}, {3, E::SignedPair}},
    {6, "Transpose", {-128, 100}, 203, P::Table, L::Drag, {0, 0, 2}, {5, E::SignedPair}},
    {8, "Velocity Map", {1, 10}, 204, P::Table, L::Field, {0, 0, 3}, {8, E::Byte}},
    {10, "Pressure Map", {1, 7}, 205, P::Table, L::Field, {0, 0, 4}, {12, E::Byte}},
    {12, "Intonation", {0, 2560}, 222, P::Table, L::Field, {0, 0, 5}, {13, E::Word}},
    {14, "Intonation Key", {0, 11}, 223, P::Table, L::Field, {0, 0, 6}, {16, E::Byte}},
    {16, "Digital Output", {0, 9}, 214, P::Table, L::Field, {0, 0, 7}, {18, E::Byte}},
    {18, "General MIDI", {0, 1}, 206, P::Table, L::Field, {0, 0, 8}, {20, E::Byte}},
    {20, "Drum Remap", {0, 1}, 213, P::Table, L::Field, {0, 0, 9}, {22, E::Byte}},
    {21, "Tempo", {20, 300}, 219, P::Table, L::Drag, {0, 0, 10}, {23, E::TempoWhole}},
    {22, ":", {0, 99}, 226, P::Table, L::Drag, {0, 0, 11}, {23, E::TempoCents}},
    {24, "Clock source", {0, 1}, 216, P::Table, L::Field, {0, 0, 12}, {26, E::Byte}},
    {26, "Output Clock", {0, 1}, 206, P::Table, L::Led, {0, 0, 13}, {28, E::Byte}},
    {29, "Master Table Lock", {0, 1}, 206, P::Table, L::Field, {0, 0, 15}, {31, E::Byte}},
    {30, "Demo Button", {0, 1}, 206, P::Table, L::Field, {0, 0, 16}, {32, E::Byte}},
    {32, "Default Sequence", {1, 2560}, 220, P::Table, L::Field, {0, 0, 17}, {33, E::Word}},
    {33, "Digital Output Volume", {0, 1}, 217, P::Table, L::Field, {0, 0, 18}, {35, E::Byte}},
    {34, "Buttons Mode", {0, 1}, 206, P::Table, L::Field, {0, 0, 19}, {36, E::Byte}},
    {36, "Key Action Map", {0, 5}, 218, P::Table, L::Field, {0, 0, 20}, {38, E::Byte}},
    {40, "AUX Out Pair Mode", {0, 1}, 215, P::Table, L::Field, {0, 0, 21}, {42, E::Byte}},
    {42, "Control Multi", {1, 2560}, 200, P::MidiTransmit, L::Field, {1, 0, 0}, {43, E::Word}},
    {43, "Destination", {1, 7}, 201, P::MidiTransmit, L::Field, {1, 0, 1}, {45, E::Byte}},
    {45, "Velocity Map", {1, 10}, 204, P::MidiTransmit, L::Field, {1, 0, 2}, {47, E::Byte}},
    {47, "Pressure Map", {1, 7}, 205, P::MidiTransmit, L::Field, {1, 0, 3}, {49, E::Byte}},
    {48, "Prog Change", {0, 1}, 206, P::MidiTransmit, L::Field, {1, 0, 4}, {50, E::Byte}},
    {49, "Change Setups", {0, 1}, 207, P::MidiTransmit, L::Field, {1, 0, 5}, {51, E::IsOne}},
    {50, "Receive/Transmit Channel", {0, 15}, 202, P::MidiTransmit, L::Field, {1, 0, 6}, {52, E::Channel}},
    {51, "MIDI Mode", {1, 3}, 208, P::MidiReceive, L::Field, {1, 0, 7}, {53, E::Byte}},
    {52, "All Notes Off", {0, 1}, 209, P::MidiReceive, L::Field, {1, 0, 8}, {54, E::Byte}},
    {53, "Program Change Mode", {0, 2}, 210, P::MidiReceive, L::Field, {1, 0, 9}, {55, E::Byte}},
    {55, "Velocity Map", {1, 10}, 204, P::MidiReceive, L::Field, {1, 0, 10}, {57, E::Byte}},
    {57, "Pressure Map", {1, 7}, 205, P::MidiReceive, L::Field, {1, 0, 11}, {59, E::Byte}},
    {58, "Sysex ID", {0, 127}, 0, P::MidiReceive, L::Field, {1, 0, 12}, {60, E::Byte}},
    {59, "Bank Select", {1, 3}, 211, P::MidiReceive, L::Field, {1, 0, 13}, {61, E::Byte}},
    {60, "Local Keyboard", {0, 16}, 212, P::MidiReceive, L::Field, {1, 0, 14}, {62, E::Byte}},
    {62, "Transpose", {-128, 127}, 203, P::MidiTransmit, L::Drag, {1, 0, 15}, {63, E::SignedPair}},
    {70, "FX Mode", {0, 1}, 225, P::Table, L::Field, {0, 0, 22}, {72, E::Byte}},
};

inline constexpr int kLastNumber = kAll[std::size(kAll) - 1].number;
inline constexpr auto kIndex = parameter_facts::indexByNumber<kLastNumber>(kAll);

}  // namespace rows

// Every master parameter of the MIDI and master table pages, in number order.
inline constexpr std::span<const MasterParameter> kMasterParameters{rows::kAll};

// Whether a number is such a master parameter's.
constexpr bool isParameter(int number) {
    return number >= 0 && number <= rows::kLastNumber && rows::kIndex[static_cast<std::size_t>(number)] >= 0;
}

// The row of a number; nullptr for a number that is no such master parameter.
constexpr const MasterParameter* find(int number) { return parameter_facts::rowOf(rows::kAll, rows::kIndex, number); }

// The row of a number that must be one (a compile-time error otherwise when evaluated so).
constexpr const MasterParameter& at(int number) {
    if (!isParameter(number)) throw "no master parameter of this number";
    return rows::kAll[static_cast<std::size_t>(rows::kIndex[static_cast<std::size_t>(number)])];
}

// Parameters that other code treats apart, by name.
inline constexpr int kGeneralMidi = 18;  // 1 while General MIDI mode is on

// The control groups of the master page that choose the chain of AUX 1 and of AUX 2.
inline constexpr int kAux1ChainGroup = 23;
inline constexpr int kAux2ChainGroup = 27;

}  // namespace master_parameters
