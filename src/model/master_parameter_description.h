#pragma once
// The master settings that the MIDI page and the master table page show: one row per master
// parameter number holding every fact about it once: its caption, its range, the code of its value
// text (the MIDI-mode labels), the page that shows it, the look of its control and the address of its
// parameter-change message (object 14: first part 0 for a common parameter, 1 for a MIDI parameter).
// The page rows and the address table are built from these rows or read through them; a page's own
// geometry stays in its rows. The EQ, compressor and effect rows of the master pages are the setup
// effect block's parameters (model/setup_effect_description.h).

#include <cstddef>
#include <iterator>
#include <span>

#include "model/parameter_facts.h"

namespace master_parameters {

using parameter_facts::Address;
using parameter_facts::Range;

// The page and side of the page that shows a parameter.
enum class Page { MidiReceive, MidiTransmit, Table };

// The kind of control the page shows the parameter with.
enum class Look { Field, Led, Drag };

struct MasterParameter {
    int number;  // the index in the master table and its values
    const char* name;
    Range range;
    int text;  // the formatter code of its value text
    Page page;
    Look look;
    Address address;  // every row has one; (0, 0, 0) is the first common parameter's
};

// First parts of the two address tables.
inline constexpr int kCommonSection = 0;
inline constexpr int kMidiSection = 1;

namespace rows {

using L = Look;
using P = Page;

// In number order.
inline constexpr MasterParameter kAll[] = {
    {2, "Numeric Entry", {0, 1}, 224, P::Table, L::Field, {0, 0, 0}},
    {4, "Tune", {-100, 100}, 221, P::Table, L::Drag, {0, 0, 1}},
    {6, "Transpose", {-128, 100}, 203, P::Table, L::Drag, {0, 0, 2}},
    {8, "Velocity Map", {1, 10}, 204, P::Table, L::Field, {0, 0, 3}},
    {10, "Pressure Map", {1, 7}, 205, P::Table, L::Field, {0, 0, 4}},
    {12, "Intonation", {0, 2560}, 222, P::Table, L::Field, {0, 0, 5}},
    {14, "Intonation Key", {0, 11}, 223, P::Table, L::Field, {0, 0, 6}},
    {16, "Digital Output", {0, 9}, 214, P::Table, L::Field, {0, 0, 7}},
    {18, "General MIDI", {0, 1}, 206, P::Table, L::Field, {0, 0, 8}},
    {20, "Drum Remap", {0, 1}, 213, P::Table, L::Field, {0, 0, 9}},
    {21, "Tempo", {20, 300}, 219, P::Table, L::Drag, {0, 0, 10}},
    {22, ":", {0, 99}, 226, P::Table, L::Drag, {0, 0, 11}},
    {24, "Clock source", {0, 1}, 216, P::Table, L::Field, {0, 0, 12}},
    {26, "Output Clock", {0, 1}, 206, P::Table, L::Led, {0, 0, 13}},
    {29, "Master Table Lock", {0, 1}, 206, P::Table, L::Field, {0, 0, 15}},
    {30, "Demo Button", {0, 1}, 206, P::Table, L::Field, {0, 0, 16}},
    {32, "Default Sequence", {1, 2560}, 220, P::Table, L::Field, {0, 0, 17}},
    {33, "Digital Output Volume", {0, 1}, 217, P::Table, L::Field, {0, 0, 18}},
    {34, "Buttons Mode", {0, 1}, 206, P::Table, L::Field, {0, 0, 19}},
    {36, "Key Action Map", {0, 5}, 218, P::Table, L::Field, {0, 0, 20}},
    {40, "AUX Out Pair Mode", {0, 1}, 215, P::Table, L::Field, {0, 0, 21}},
    {42, "Control Multi", {1, 2560}, 200, P::MidiTransmit, L::Field, {1, 0, 0}},
    {43, "Destination", {1, 7}, 201, P::MidiTransmit, L::Field, {1, 0, 1}},
    {45, "Velocity Map", {1, 10}, 204, P::MidiTransmit, L::Field, {1, 0, 2}},
    {47, "Pressure Map", {1, 7}, 205, P::MidiTransmit, L::Field, {1, 0, 3}},
    {48, "Prog Change", {0, 1}, 206, P::MidiTransmit, L::Field, {1, 0, 4}},
    {49, "Change Setups", {0, 1}, 207, P::MidiTransmit, L::Field, {1, 0, 5}},
    {50, "Receive/Transmit Channel", {0, 15}, 202, P::MidiTransmit, L::Field, {1, 0, 6}},
    {51, "MIDI Mode", {1, 3}, 208, P::MidiReceive, L::Field, {1, 0, 7}},
    {52, "All Notes Off", {0, 1}, 209, P::MidiReceive, L::Field, {1, 0, 8}},
    {53, "Program Change Mode", {0, 2}, 210, P::MidiReceive, L::Field, {1, 0, 9}},
    {55, "Velocity Map", {1, 10}, 204, P::MidiReceive, L::Field, {1, 0, 10}},
    {57, "Pressure Map", {1, 7}, 205, P::MidiReceive, L::Field, {1, 0, 11}},
    {58, "Sysex ID", {0, 127}, 0, P::MidiReceive, L::Field, {1, 0, 12}},
    {59, "Bank Select", {1, 3}, 211, P::MidiReceive, L::Field, {1, 0, 13}},
    {60, "Local Keyboard", {0, 16}, 212, P::MidiReceive, L::Field, {1, 0, 14}},
    {62, "Transpose", {-128, 127}, 203, P::MidiTransmit, L::Drag, {1, 0, 15}},
    {70, "FX Mode", {0, 1}, 225, P::Table, L::Field, {0, 0, 22}},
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
