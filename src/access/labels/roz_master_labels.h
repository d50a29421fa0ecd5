#pragma once
// The rows and headings of the spoken interface's master branch (MIDI, master table, master
// effect, master EQ and compressor pages, and the setup compressor pages), and the label maps of
// the master effect, EQ and compressor pages, as data. Texts are exact: trailing blanks and
// carriage returns are part of them.

#include <array>
#include <span>
#include <string_view>

#include "access/labels/roz_label_map.h"
#include "model/setup/setup_effect_description.h"

namespace RozMasterLabels {

using Rows = std::span<const std::string_view>;

// ---- MIDI and master table
inline constexpr std::array<std::string_view, 2> kMidiRows{"MIDI Receive", "MIDI Transmit"};

inline constexpr std::string_view kMasterTableHeading = "Edit Master Table Parameter";
inline constexpr std::array<std::string_view, 19> kMasterTableRows{
    "Tune",         "Transpose",        "Buttons Mode", "Drum Remap",    "Tempo",
    "Clock Source", "Output Clock",     "Digital Output", "Digital Output Volume", "AUX Out Pair Mode",
    "FX Mode",      "Default Sequence", "Demo Button",  "Velocity Map",  "Pressure Map",
    "Intonation",   "Intonation Key",   "Numeric Entry", "Master Table Lock"};

inline constexpr std::string_view kMidiReceiveHeading = "Edit MIDI Receive Parameter";
inline constexpr std::array<std::string_view, 8> kMidiReceiveRows{
    "MIDI Mode",    "All Notes Off", "Program Change Mode", "Velocity Map",
    "Pressure Map", "Sysex ID",      "Back Select",         "Local Keyboard"};

inline constexpr std::string_view kMidiTransmitHeading = "Edit MIDI Transmit Parameter";
inline constexpr std::array<std::string_view, 8> kMidiTransmitRows{
    "Control Setup", "Destination",  "Prog Change",   "Transpose",
    "Velocity Map",  "Pressure Map", "Change Setups", "Receive/Transmit Channel"};

// ---- master effect
inline constexpr std::array<std::string_view, 7> kEffectRows{
    "Master Allocate FX Per Channel", "Master AUX 1 Override",    "Master AUX 1 Send Levels",
    "Master AUX 1 Send Outputs",      "Master AUX 2 Override",    "Master AUX 2 Send Levels",
    "Master AUX 2 Send Outputs"};

// Rows 0 and 1 of an override page differ only by the blank that ends row 0.
inline constexpr std::array<std::string_view, 4> kAux1OverrideRows{
    "Master AUX 1 Override Chain ", "Master AUX 1 Override Chain", "Master AUX 1 Override Chain Output",
    "Master AUX 1 Override Modulation"};
inline constexpr std::array<std::string_view, 4> kAux2OverrideRows{
    "Master AUX 2 Override Chain ", "Master AUX 2 Override Chain", "Master AUX 2 Override Chain Output",
    "Master AUX 2 Override Modulation"};

// One parameter page per row of the master effect page, in that page's order: a per-channel page
// has 16 rows, the stem followed by the channel 1..16; an override page has its four rows.
struct EffectPage {
    std::string_view heading;
    std::string_view channelStem;  // empty for an override page
    Rows overrideRows;
};
inline constexpr std::array<EffectPage, 7> kEffectPages{{
    {"Master Allocate FX Per Channel Parameter", "Master Allocate FX Per Channel ", {}},
    {"Master AUX 1 Override Parameter", "", kAux1OverrideRows},
    {"Master AUX 1 Send Level Parameter", "Master Aux 1 Send Level ", {}},
    {"Master AUX 1 Send Output Parameter", "Master Aux 1 Send Output ", {}},
    {"Master AUX 2 Override Parameter", "", kAux2OverrideRows},
    {"Master AUX 2 Send Level Parameter", "Master Aux 2 Send Level ", {}},
    {"Master AUX 2 Send Output Parameter", "Master Aux 2 Send Output ", {}},
}};

// The first number of the master's per-channel block of an effect panel (channel n is that + n - 1).
constexpr int channelBlockBase(setup_effects::Panel panel) {
    for (const setup_effects::EffectParameter& p : setup_effects::kEffectParameters) {
        if (p.panel == panel && p.channels == setup_effects::kChannels) return p.number;
    }
    throw "no per-channel block of this panel";
}

// The effect maps of the master's and the setup's effect pages share their keys: each key is the
// page's prefix ("Master " or "Setup ") followed by the texts below. The override keys are tried
// first, in this order.
inline constexpr std::array<RozLabelMap::Entry, 8> kOverrideKeys{{
    {"AUX 1 Override Chain ", 3167},
    {"AUX 1 Override Chain", setup_effects::kAux1Chain},
    {"AUX 1 Override Chain Output", 3171},
    {"AUX 1 Override Modulation", 3174},
    {"AUX 2 Override Chain ", 3169},
    {"AUX 2 Override Chain", setup_effects::kAux2Chain},
    {"AUX 2 Override Chain Output", 3173},
    {"AUX 2 Override Modulation", 3175},
}};

// Then the channel families, in this order: prefix + stem + n for n = 1..16 gives base + n - 1. A
// send family's stem is its effect page row without the final letter, then a blank.
struct ChannelFamily {
    std::string_view stem;
    int base;
};
inline constexpr std::array<ChannelFamily, 5> kChannelFamilies{{
    {"Allocate FX Per Channel ", channelBlockBase(setup_effects::Panel::FxAllocation)},
    {"AUX 1 Send Level ", channelBlockBase(setup_effects::Panel::Aux1SendLevel)},
    {"AUX 1 Send Output ", channelBlockBase(setup_effects::Panel::Aux1SendOutput)},
    {"AUX 2 Send Level ", channelBlockBase(setup_effects::Panel::Aux2SendLevel)},
    {"AUX 2 Send Output ", channelBlockBase(setup_effects::Panel::Aux2SendOutput)},
}};
inline constexpr std::string_view kMasterPrefix = "Master ";
inline constexpr std::string_view kSetupPrefix = "Setup ";

// The master table and MIDI parameters by label: master parameter numbers. "Velocity Map",
// "Pressure Map" and "Transpose" name different parameters on different pages.
inline constexpr std::array<RozLabelMap::Entry, 19> kMasterTableMap{{
    {"Tune", 4},              {"Transpose", 6},       {"Buttons Mode", 34},          {"Drum Remap", 20},
    {"Tempo", 21},            {"Clock Source", 24},   {"Output Clock", 26},          {"Digital Output", 16},
    {"Digital Output Volume", 33}, {"AUX Out Pair Mode", 40}, {"FX Mode", 70},      {"Default Sequence", 32},
    {"Demo Button", 30},      {"Velocity Map", 8},    {"Pressure Map", 10},          {"Intonation", 12},
    {"Intonation Key", 14},   {"Numeric Entry", 2},   {"Master Table Lock", 29},
}};
inline constexpr std::array<RozLabelMap::Entry, 8> kMidiReceiveMap{{
    {"MIDI Mode", 51},     {"All Notes Off", 52}, {"Program Change Mode", 53}, {"Velocity Map", 55},
    {"Pressure Map", 57},  {"Sysex ID", 58},      {"Back Select", 59},         {"Local Keyboard", 60},
}};
inline constexpr std::array<RozLabelMap::Entry, 8> kMidiTransmitMap{{
    {"Control Setup", 42}, {"Destination", 43},   {"Prog Change", 48},   {"Transpose", 62},
    {"Velocity Map", 45},  {"Pressure Map", 47},  {"Change Setups", 49}, {"Receive/Transmit Channel", 50},
}};

// ---- EQ and compressor
inline constexpr std::array<std::string_view, 2> kEqAndCompressorRows{"Master EQ", "Master Compressor"};

inline constexpr std::array<std::string_view, 6> kEqRows{"Master EQ Output", "Master EQ Bass", "Master EQ Treble",
                                                         "Master EQ Mid 1",  "Master EQ Mid 2", "Master EQ Mid 3"};

inline constexpr std::array<std::string_view, 2> kEqOutputRows{"In / Out", "Out Gain"};
inline constexpr std::array<std::string_view, 2> kEqBassRows{"Bass Out Gain", "Bass Frequency"};
inline constexpr std::array<std::string_view, 2> kEqTrebleRows{"Treble Out Gain", "Treble Frequency"};
inline constexpr std::array<std::string_view, 3> kEqMid1Rows{"Mid 1 Out Gain", "Mid 1 Frequency", "Mid 1 Width"};
inline constexpr std::array<std::string_view, 3> kEqMid2Rows{"Mid 2 Out Gain", "Mid 2 Frequency", "Mid 2 Width"};
inline constexpr std::array<std::string_view, 3> kEqMid3Rows{"Mid 3 Out Gain", "Mid 3 Frequency", "Mid 3 Width"};

struct ParameterPage {
    std::string_view heading;
    Rows rows;
};
// By row of the master EQ page. The treble heading alone ends without a carriage return.
inline constexpr std::array<ParameterPage, 6> kEqPages{{
    {"Master EQ Output Parameter\r", kEqOutputRows},
    {"Master EQ Bass Parameter\r", kEqBassRows},
    {"Master EQ Treble Parameter", kEqTrebleRows},
    {"Master EQ Mid 1 Parameter\r", kEqMid1Rows},
    {"Master EQ Mid 2 Parameter\r", kEqMid2Rows},
    {"Master EQ Mid 3 Parameter\r", kEqMid3Rows},
}};

// The master EQ parameters by label: the master's numbers of the EQ panel's fields.
inline constexpr std::array<RozLabelMap::Entry, 15> kEqMap{{
    {"In / Out", 189},         {"Out Gain", 191},
    {"Bass Out Gain", 195},    {"Bass Frequency", 193},
    {"Treble Out Gain", 199},  {"Treble Frequency", 197},
    {"Mid 1 Out Gain", 201},   {"Mid 1 Frequency", 203},   {"Mid 1 Width", 205},
    {"Mid 2 Out Gain", 207},   {"Mid 2 Frequency", 209},   {"Mid 2 Width", 211},
    {"Mid 3 Out Gain", 213},   {"Mid 3 Frequency", 215},   {"Mid 3 Width", 217},
}};

inline constexpr std::array<std::string_view, 4> kCompressorRows{"Master Compressor Output", "Master Low Band",
                                                                 "Master Mid Band", "Master High Band"};

// The setup compressor pages, by choice; "In  / Out" has two blanks before the slash.
inline constexpr std::array<std::string_view, 7> kCompressorOutputRows{
    "In  / Out", "SC Input", "Feedback Comp Prs", "Out Gain", "Comp Prs Char", "Crossover 1", "Crossover 2"};
inline constexpr std::array<std::string_view, 6> kLowBandRows{"Low Attack",    "Low Release",  "Low Smooth",
                                                              "Low Ratio",     "Low Threshold", "Low Make Up"};
inline constexpr std::array<std::string_view, 6> kMidBandRows{"Mid Attack",    "Mid Release",  "Mid Smooth",
                                                              "Mid Ratio",     "Mid Threshold", "Mid Make Up"};
inline constexpr std::array<std::string_view, 6> kHighBandRows{"High Attack",   "High Release", "High Smooth",
                                                               "High Ratio",    "High Threshold", "High Make Up"};

struct ChosenPage {
    std::string_view choice;
    std::string_view heading;
    Rows rows;
};
inline constexpr std::array<ChosenPage, 4> kSetupCompressorPages{{
    {"Setup Compressor Output", "Setup Compressor Output parameter", kCompressorOutputRows},
    {"Setup Low Band", "Setup Low Band parameter", kLowBandRows},
    {"Setup Mid Band", "Setup Mid Band parameter", kMidBandRows},
    {"Setup High Band", "Setup High Band parameter", kHighBandRows},
}};
// The master compressor pages show the same rows under headings of their own.
inline constexpr std::array<ChosenPage, 4> kMasterCompressorPages{{
    {"Master Compressor Output", "Master Compressor Output parameter", kCompressorOutputRows},
    {"Master Low Band", "Master Low Band parameter", kLowBandRows},
    {"Master Mid Band", "Master Mid Band parameter", kMidBandRows},
    {"Master High Band", "Master High Band parameter", kHighBandRows},
}};
// What a choice that is none of them gets: six empty rows.
inline constexpr std::size_t kUnknownCompressorPageRows = 6;

// The master compressor parameters by label: the odd numbers 231..279 in key order.
inline constexpr std::array<RozLabelMap::Entry, 25> kCompressorMap{{
    {"In  / Out", 231},      {"SC Input", 233},      {"Feedback Comp Prs", 235}, {"Out Gain", 237},
    {"Comp Prs Char", 239},  {"Crossover 1", 241},   {"Crossover 2", 243},
    {"Low Attack", 245},     {"Low Release", 247},   {"Low Smooth", 249},        {"Low Ratio", 251},
    {"Low Threshold", 253},  {"Low Make Up", 255},
    {"Mid Attack", 257},     {"Mid Release", 259},   {"Mid Smooth", 261},        {"Mid Ratio", 263},
    {"Mid Threshold", 265},  {"Mid Make Up", 267},
    {"High Attack", 269},    {"High Release", 271},  {"High Smooth", 273},       {"High Ratio", 275},
    {"High Threshold", 277}, {"High Make Up", 279},
}};

}  // namespace RozMasterLabels
