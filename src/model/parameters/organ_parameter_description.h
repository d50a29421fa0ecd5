#pragma once
// The organ-mode parameters: one row per organ parameter number holding every fact about it once:
// the organ editor's caption, its range, how the byte of the organ section that holds it (byte n
// for parameter n) encodes it, the address of its parameter-change message, the look of its
// control, the panel that shows it, the kind of its value text and the virtual-parameter entry that
// plays it on the instrument. The organ control rows, the address table, the entry map, the
// received-section decoder and the organ block's byte coding are built from these rows or read
// through them.

#include <array>
#include <cstddef>
#include <iterator>
#include <span>

#include "model/parameters/parameter_facts.h"

namespace organ_parameters {

using parameter_facts::Address;
using parameter_facts::kNoRange;
using parameter_facts::Range;

// How byte n of the organ section holds parameter n.
enum class Encoding {
    None,            // the section's byte is not read
    Unsigned,        // value = byte
    Signed,          // two's complement byte
    Switch,          // 255 is on (1), anything else off (0)
    KeyClickSwitch,  // 255 is on, 0 off; any other byte leaves the value as it was
    InvertedSwitch,  // 255 is off (0), anything else on (1)
    UpsideDown,      // a drawbar: 127 - byte, or its position 8 - position of the byte with Steps on
};

// The kind of control the organ editor or the percussion window shows the parameter with.
enum class Look { None, Field, Led, Knob, Drag, BrownDrawbar, WhiteDrawbar, BlackDrawbar };

// The panel that shows the parameter, by the panel code its control carries.
enum class Panel : int {
    None = 0,
    Drawbars = 250,       // drawbars, the knobs under them, Mode and Steps
    Miscellaneous = 251,  // "MISCELLANEOUS"
    Percussion = 253,     // the percussion window's percussion and key-click panel
    ToneWheel = 254,      // "TONE WHEEL"
    Equaliser = 255,      // the organ EQ
};

// How a value is shown as text, by the organ value formatter's code (the control's Param).
enum class ValueText : int {
    None = -1,
    Decimal = 0,
    EqGain = 1,
    EqFrequency = 2,
    EqWidth = 3,
    Leakage = 4,
    LeakMode = 5,
    SlowFast = 6,
    VibratoChorus = 7,
    Decibels = 8,
    PedalMode = 9,
    Semitones = 10,
    OrganMap = 11,
    WheelVolumeMap = 12,
    SoftLoud = 13,
    LowHigh = 14,
    Percent = 15,
    TenthDecibels = 16,
    DecayTime = 17,
    BarChoice = 18,
    ClickDecay = 20,
    NoteAttack = 21,
    DrawbarMode = 22,
    DrawbarSteps = 23,
    Level = 24,
    UpsideDown = 25,  // the drawbars: the control's Max minus the value
    OffOn = 26,
};

constexpr int code(ValueText text) { return static_cast<int>(text); }
constexpr int code(Panel panel) { return static_cast<int>(panel); }

// How the value of a virtual-parameter entry stands for the parameter it plays.
enum class EntryCoding {
    None,
    Drawbar,   // the drawbar's value, or with Steps on the value of its position
    Value,     // the value itself
    Switch,    // 127 for on, 0 for off; an entry of 64 or more reads as on
    Selector,  // the vibrato/chorus selector's value of an index
};

// The virtual-parameter entry (program-common control 200 + slot) that plays a parameter.
struct Entry {
    int slot;
    EntryCoding coding;
    constexpr bool exists() const { return coding != EntryCoding::None; }
};

inline constexpr int kNoSlot = -1;  // the slot of a parameter that no entry plays
inline constexpr int kEntrySwitchOn = 127;    // the entry value of a switch that is on
inline constexpr int kEntrySwitchOnFrom = 64;  // an entry value from which a switch reads as on

struct OrganParameter {
    int number;        // also the byte of the organ section that holds it
    const char* name;  // the caption its control shows; "" for none
    Range range;       // kUnranged for a parameter that no control shows
    Encoding encoding;
    Address address;
    Look look;
    Panel panel;
    ValueText text;
    Entry entry;

    constexpr bool shown() const { return look != Look::None; }
    constexpr bool hasRange() const { return range.min != kNoRange; }
};

namespace rows {

using E = Encoding;
using L = Look;
using G = Panel;
using T = ValueText;
using V = EntryCoding;

using parameter_facts::kUnranged;
inline constexpr Entry kNotPlayed{kNoSlot, V::None};

// An address without a control: the instrument takes it, the editor shows no control for it.
constexpr OrganParameter addressOnly(int number, Address address) {
    return {number, "", kUnranged, E::None, address, L::None, G::None, T::None, kNotPlayed};
}

// In number order. Captions exactly as the organ editor has always drawn them (a leading blank in
// 23, three blanks in 9). The drawbars run 16' to 1' from 72 to 80; 14 to 22 are the knobs under
// them. The captions "Gain", "Freq", "Width", "Volume" and "Decay" stand for several parameters:
// the panels' titles tell them apart.
inline constexpr OrganParameter kAll[] = {
    addressOnly(2, {0, 0, 1}),
    {3, "Num of Tone Wheels", {24, 91}, E::Unsigned, {0, 0, 2}, L::Drag, G::ToneWheel, T::Decimal, kNotPlayed},
    addressOnly(4, {0, 0, 3}),
    {5, "PreAmp Response", {0, 1}, E::InvertedSwitch, {0, 0, 4}, L::Led, G::Miscellaneous, T::Decimal, kNotPlayed},
    addressOnly(6, {0, 0, 5}),
    {7, "Mode", {0, 1}, E::Switch, {0, 0, 6}, L::Field, G::Drawbars, T::DrawbarMode, kNotPlayed},
    {8, "Steps", {0, 1}, E::Switch, {0, 0, 7}, L::Field, G::Drawbars, T::DrawbarSteps, kNotPlayed},
    {9, "Key Click   On/Off", {0, 1}, E::KeyClickSwitch, {0, 0, 8}, L::Led, G::Percussion, T::OffOn, {20, V::Switch}},
    addressOnly(10, {0, 0, 9}),
    addressOnly(11, {0, 0, 10}),
    {12, "Leakage", {0, 192}, E::Unsigned, {0, 0, 11}, L::Knob, G::Miscellaneous, T::Leakage, {21, V::Value}},
    {13, "Organ Map", {0, 3}, E::Unsigned, {0, 0, 12}, L::Field, G::ToneWheel, T::OrganMap, kNotPlayed},
    {14, "", {-12, 127}, E::Signed, {0, 0, 13}, L::Knob, G::Drawbars, T::Semitones, kNotPlayed},
    {15, "", {-12, 127}, E::Signed, {0, 0, 14}, L::Knob, G::Drawbars, T::Semitones, kNotPlayed},
    {16, "", {-12, 127}, E::Signed, {0, 0, 15}, L::Knob, G::Drawbars, T::Semitones, kNotPlayed},
    {17, "", {-12, 127}, E::Signed, {0, 0, 16}, L::Knob, G::Drawbars, T::Semitones, kNotPlayed},
    {18, "", {-12, 127}, E::Signed, {0, 0, 17}, L::Knob, G::Drawbars, T::Semitones, kNotPlayed},
    {19, "", {-12, 127}, E::Signed, {0, 0, 18}, L::Knob, G::Drawbars, T::Semitones, kNotPlayed},
    {20, "", {-12, 127}, E::Signed, {0, 0, 19}, L::Knob, G::Drawbars, T::Semitones, kNotPlayed},
    {21, "", {-12, 127}, E::Signed, {0, 0, 20}, L::Knob, G::Drawbars, T::Semitones, kNotPlayed},
    {22, "", {-12, 127}, E::Signed, {0, 0, 21}, L::Knob, G::Drawbars, T::Semitones, kNotPlayed},
    {23, " Wheel Vol Map", {0, 3}, E::Unsigned, {0, 0, 22}, L::Field, G::ToneWheel, T::WheelVolumeMap, kNotPlayed},
    {24, "Vol Adj", {-96, 96}, E::Signed, {0, 0, 23}, L::Knob, G::Miscellaneous, T::Decibels, kNotPlayed},
    {25, "Upper Vol", {-96, 24}, E::Signed, {0, 0, 24}, L::Knob, G::ToneWheel, T::Decibels, kNotPlayed},
    // the organ EQ: gain, frequency and width of the low shelf (28, 29, 64), the two mid bands
    // (30 to 32, 33 to 35) and the high shelf (36, 37, 65), addressed in that order
    {28, "Gain", {-120, 120}, E::Signed, {0, 0, 25}, L::Knob, G::Equaliser, T::EqGain, kNotPlayed},
    {29, "Freq", {0, 127}, E::Signed, {0, 0, 26}, L::Knob, G::Equaliser, T::EqFrequency, kNotPlayed},
    {30, "Gain", {-120, 120}, E::Signed, {0, 0, 28}, L::Knob, G::Equaliser, T::EqGain, kNotPlayed},
    {31, "Freq", {0, 127}, E::Signed, {0, 0, 29}, L::Knob, G::Equaliser, T::EqFrequency, kNotPlayed},
    {32, "Width", {-64, 64}, E::Signed, {0, 0, 30}, L::Knob, G::Equaliser, T::EqWidth, kNotPlayed},
    {33, "Gain", {-120, 120}, E::Signed, {0, 0, 31}, L::Knob, G::Equaliser, T::EqGain, kNotPlayed},
    {34, "Freq", {0, 127}, E::Signed, {0, 0, 32}, L::Knob, G::Equaliser, T::EqFrequency, kNotPlayed},
    {35, "Width", {-64, 64}, E::Signed, {0, 0, 33}, L::Knob, G::Equaliser, T::EqWidth, kNotPlayed},
    {36, "Gain", {-120, 120}, E::Signed, {0, 0, 34}, L::Knob, G::Equaliser, T::EqGain, kNotPlayed},
    {37, "Freq", {0, 127}, E::Signed, {0, 0, 35}, L::Knob, G::Equaliser, T::EqFrequency, kNotPlayed},
    addressOnly(38, {1, 0, 0}),
    // key click and percussion
    {40, "Pitch", {1, 120}, E::Unsigned, {1, 0, 1}, L::Drag, G::Percussion, T::Decimal, kNotPlayed},
    {41, "Volume", {0, 192}, E::Unsigned, {1, 0, 2}, L::Drag, G::Percussion, T::Level, kNotPlayed},
    {42, "Decay", {0, 255}, E::Unsigned, {1, 0, 3}, L::Drag, G::Percussion, T::ClickDecay, kNotPlayed},
    {43, "Percussion On/Off", {0, 1}, E::Unsigned, {1, 0, 4}, L::Led, G::Percussion, T::OffOn, {19, V::Switch}},
    {44, "Harmonic", {0, 1}, E::Unsigned, {1, 0, 5}, L::Field, G::Percussion, T::LowHigh, {18, V::Switch}},
    {45, "Decay", {0, 1}, E::Unsigned, {1, 0, 6}, L::Field, G::Percussion, T::SlowFast, {17, V::Switch}},
    {46, "Volume", {0, 1}, E::Unsigned, {1, 0, 7}, L::Field, G::Percussion, T::SoftLoud, {16, V::Switch}},
    {47, "Steel Bar", {0, 9}, E::Unsigned, {1, 0, 8}, L::Field, G::Percussion, T::BarChoice, kNotPlayed},
    {48, "Low Harm", {1, 9}, E::Unsigned, {1, 0, 9}, L::Field, G::Percussion, T::BarChoice, kNotPlayed},
    {49, "High Harm", {1, 9}, E::Unsigned, {1, 0, 10}, L::Field, G::Percussion, T::BarChoice, kNotPlayed},
    {50, "Vel Track", {0, 100}, E::Unsigned, {1, 0, 11}, L::Drag, G::Percussion, T::Percent, kNotPlayed},
    {51, "Vel Attack", {0, 100}, E::Unsigned, {1, 0, 12}, L::Knob, G::Percussion, T::Percent, kNotPlayed},
    // the level grid: percussion level, decay time and organ level for loud and fast, loud and
    // slow, soft and fast, soft and slow
    {52, "Perc Level", {0, 240}, E::Unsigned, {1, 0, 13}, L::Knob, G::Percussion, T::TenthDecibels, kNotPlayed},
    {53, "", {0, 240}, E::Unsigned, {1, 0, 14}, L::Knob, G::Percussion, T::TenthDecibels, kNotPlayed},
    {54, "", {0, 240}, E::Unsigned, {1, 0, 15}, L::Knob, G::Percussion, T::TenthDecibels, kNotPlayed},
    {55, "", {0, 240}, E::Unsigned, {1, 0, 16}, L::Knob, G::Percussion, T::TenthDecibels, kNotPlayed},
    {56, "Decay Time", {0, 255}, E::Unsigned, {1, 0, 17}, L::Knob, G::Percussion, T::DecayTime, kNotPlayed},
    {57, "", {0, 255}, E::Unsigned, {1, 0, 18}, L::Knob, G::Percussion, T::DecayTime, kNotPlayed},
    {58, "", {0, 255}, E::Unsigned, {1, 0, 19}, L::Knob, G::Percussion, T::DecayTime, kNotPlayed},
    {59, "", {0, 255}, E::Unsigned, {1, 0, 20}, L::Knob, G::Percussion, T::DecayTime, kNotPlayed},
    {60, "Org Level", {-120, 120}, E::Signed, {1, 0, 21}, L::Knob, G::Percussion, T::TenthDecibels, kNotPlayed},
    {61, "", {-120, 120}, E::Signed, {1, 0, 22}, L::Knob, G::Percussion, T::TenthDecibels, kNotPlayed},
    {62, "", {-120, 120}, E::Signed, {1, 0, 23}, L::Knob, G::Percussion, T::TenthDecibels, kNotPlayed},
    {63, "", {-120, 120}, E::Signed, {1, 0, 24}, L::Knob, G::Percussion, T::TenthDecibels, kNotPlayed},
    {64, "Width", {-64, 64}, E::Signed, {0, 0, 27}, L::Knob, G::Equaliser, T::EqWidth, kNotPlayed},
    {65, "Width", {-64, 64}, E::Signed, {0, 0, 36}, L::Knob, G::Equaliser, T::EqWidth, kNotPlayed},
    {66, "Retrig Thresh", {0, 192}, E::Unsigned, {1, 0, 25}, L::Drag, G::Percussion, T::Level, kNotPlayed},
    {67, "Leak Mode", {0, 5}, E::Unsigned, {1, 0, 26}, L::Field, G::Miscellaneous, T::LeakMode, kNotPlayed},
    {68, "Speed Control", {0, 1}, E::Unsigned, {1, 0, 27}, L::Field, G::Miscellaneous, T::SlowFast, {25, V::Switch}},
    {69, "Vib Chor Control", {0, 1}, E::Unsigned, {1, 0, 28}, L::Led, G::Miscellaneous, T::Decimal, {26, V::Switch}},
    {70, "Vib Chor Sel", {0, 5}, E::Unsigned, {1, 0, 29}, L::Field, G::Miscellaneous, T::VibratoChorus, {24, V::Selector}},
    // the drawbars, 16' to 1'
    {72, "", {0, 8}, E::UpsideDown, {1, 0, 30}, L::BrownDrawbar, G::Drawbars, T::UpsideDown, {1, V::Drawbar}},
    {73, "", {0, 8}, E::UpsideDown, {1, 0, 31}, L::BrownDrawbar, G::Drawbars, T::UpsideDown, {3, V::Drawbar}},
    {74, "", {0, 8}, E::UpsideDown, {1, 0, 32}, L::WhiteDrawbar, G::Drawbars, T::UpsideDown, {5, V::Drawbar}},
    {75, "", {0, 8}, E::UpsideDown, {1, 0, 33}, L::WhiteDrawbar, G::Drawbars, T::UpsideDown, {6, V::Drawbar}},
    {76, "", {0, 8}, E::UpsideDown, {1, 0, 34}, L::BlackDrawbar, G::Drawbars, T::UpsideDown, {7, V::Drawbar}},
    {77, "", {0, 8}, E::UpsideDown, {1, 0, 35}, L::WhiteDrawbar, G::Drawbars, T::UpsideDown, {8, V::Drawbar}},
    {78, "", {0, 8}, E::UpsideDown, {1, 0, 36}, L::BlackDrawbar, G::Drawbars, T::UpsideDown, {9, V::Drawbar}},
    {79, "", {0, 8}, E::UpsideDown, {1, 0, 37}, L::BlackDrawbar, G::Drawbars, T::UpsideDown, {10, V::Drawbar}},
    {80, "", {0, 8}, E::UpsideDown, {1, 0, 38}, L::WhiteDrawbar, G::Drawbars, T::UpsideDown, {11, V::Drawbar}},
    {81, "Note Attack", {0, 2}, E::Unsigned, {1, 0, 39}, L::Field, G::Percussion, T::NoteAttack, kNotPlayed},
    {82, "Note Release", {0, 1}, E::Unsigned, {1, 0, 40}, L::Field, G::Percussion, T::NoteAttack, kNotPlayed},
    {83, "Random", {0, 100}, E::Unsigned, {1, 0, 41}, L::Drag, G::Percussion, T::Percent, kNotPlayed},
    addressOnly(84, {1, 0, 42}),
    {85, "Lower XPose", {-128, 127}, E::Signed, {1, 0, 43}, L::Drag, G::ToneWheel, T::Semitones, kNotPlayed},
    {87, "Leslie Pedal", {0, 3}, E::Signed, {1, 0, 44}, L::Field, G::Miscellaneous, T::PedalMode, kNotPlayed},
};

}  // namespace rows

// Every organ parameter with a fact, in number order.
inline constexpr std::span<const OrganParameter> kOrganParameters{rows::kAll};

namespace rows {

// The highest organ parameter number, and where each number's row is (-1: none).
inline constexpr int kLastNumber = kAll[std::size(kAll) - 1].number;
inline constexpr auto kIndex = parameter_facts::indexByNumber<kLastNumber>(kAll);

}  // namespace rows

// Whether a number is an organ parameter's.
constexpr bool isParameter(int number) { return parameter_facts::hasRow(rows::kIndex, number); }

// The row of a number; nullptr for a number without one.
constexpr const OrganParameter* find(int number) { return parameter_facts::rowOf(rows::kAll, rows::kIndex, number); }

// The row of a number that must have one (a compile-time error otherwise when evaluated so).
constexpr const OrganParameter& at(int number) { return parameter_facts::rowAt(rows::kAll, rows::kIndex, number); }

// Parameters that other code treats apart, by name.
inline constexpr int kPreAmpResponse = 5;
inline constexpr int kMode = 7;   // 0 "PRESET", 1 "LIVE": the drawbars are hidden while LIVE
inline constexpr int kSteps = 8;  // 0 the drawbars run 0..127, 1 they take the nine positions 0..8
inline constexpr int kKeyClick = 9;
inline constexpr int kLeakage = 12;
inline constexpr int kVibChorSelect = 70;
inline constexpr int kFirstDrawbar = 72;
inline constexpr int kLastDrawbar = 80;

constexpr bool isDrawbar(int number) { return number >= kFirstDrawbar && number <= kLastDrawbar; }

// The footages the drawbars are named by, 16' to 1' (organ parameters 72 to 80).
inline constexpr std::array<const char*, kLastDrawbar - kFirstDrawbar + 1> kDrawbarFootages{
    "16'", "5 1/3'", "8'", "4'", "2 2/3'", "2'", "1 3/5'", "1 1/3'", "1'"};
// The footage of a drawbar; the empty text for any other number.
constexpr const char* drawbarFootage(int number) {
    return isDrawbar(number) ? kDrawbarFootages[static_cast<std::size_t>(number - kFirstDrawbar)] : "";
}

// The drawbars' highest value: a section byte is read upside down from it, and it is their top
// while Steps is off. With Steps on their top is their last position, the Max of their rows.
inline constexpr int kContinuousDrawbarTop = 127;
inline constexpr int kStepDrawbarTop = at(kFirstDrawbar).range.max;

// The values a byte of the organ section holds, signed or not; an edit outside them cannot be kept.
inline constexpr Range kSectionByteValues{-128, 255};

// An organ-mode program holds its layers' XPose this much higher than the organ editor shows it.
inline constexpr int kLayerXPoseOffset = 40;

// The organ editor's captions of the layer's key map 1 and XPose: the layer plays the upper manual.
inline constexpr const char* kUpperKeymapCaption = "Upper Tonewheel Keymap";
inline constexpr const char* kUpperXPoseCaption = "Upper XPose";

// The bytes of the organ section that its decoder reads: up to the last one that holds a value.
constexpr std::size_t sectionBytesRead() {
    std::size_t bytes = 0;
    for (const OrganParameter& p : kOrganParameters) {
        if (p.encoding != Encoding::None) bytes = static_cast<std::size_t>(p.number) + 1;
    }
    return bytes;
}

}  // namespace organ_parameters
