#pragma once
// The spoken interface's organ-mode pages as data: the 18 sections of an organ-mode program, each
// with its label, the heading its parameter page leaves for the parameter resolution, and its
// parameter rows. An organ-mode program edits organ parameters and, in organ-mode form, some
// program-common and layer parameters, so every row says which of the three numberings its number
// is in: the parameter resolution takes the row's descriptor from that family's table.

#include <span>

#include "model/parameters/layer_parameter_description.h"
#include "model/parameters/organ_parameter_description.h"
#include "model/parameters/program_common_description.h"

namespace spoken_organ_pages {

enum class Numbering { Organ, Common, Layer };

struct Row {
    const char* label;
    int number;
    Numbering numbering;
};

struct Section {
    const char* label;
    const char* heading;  // no organ-mode heading ends in a carriage return
    std::span<const Row> rows;
};

namespace rows {

inline constexpr Numbering O = Numbering::Organ;
inline constexpr Numbering C = Numbering::Common;
inline constexpr Numbering L = Numbering::Layer;

inline constexpr Row kToneWheel[] = {
    {"Globals", 100, C},          {"Upper Tonewheel Keymap", 0, L}, {"Upper Volume", 25, O},
    {"Lower XPose", 85, O},       {"Upper XPose", 2, L},            {"Bend Range Up", 37, C},
    {"Bend Range Down", 53, C},   {"Num of Tone Wheels", 3, O},     {"Organ Map", 13, O},
    {"Wheel Volume Map", 23, O},
};
inline constexpr Row kOutput[] = {{"Out Gain", 55, C}, {"Out Pan", 58, C}, {"OutPan Mode", 57, C}};
// The nine drawbars by their footage.
inline constexpr Row kDrawbars[] = {
    {"Drawbars Mode", 7, O}, {"Drawbars Steps", 8, O}, {"16", 72, O}, {"5 1/3", 73, O}, {"8", 74, O},
    {"4", 75, O},            {"2 2/3", 76, O},         {"2", 77, O},  {"1 3/5", 78, O}, {"1 1/3", 79, O},
    {"1", 80, O},
};
// The shelves' widths lie outside the run of the other EQ parameters.
inline constexpr Row kEq[] = {
    {"Low Shelf Gain", 28, O},       {"Low Shelf Width", 64, O},      {"Low Shelf Frequency", 29, O},
    {"Para Mid 1 Gain", 30, O},      {"Para Mid 1 Width", 32, O},     {"Para Mid 1 Frequency", 31, O},
    {"Para Mid 2 Gain", 33, O},      {"Para Mid 2 Width", 35, O},     {"Para Mid 2 Frequency", 34, O},
    {"High Shelf Gain", 36, O},      {"High Shelf Width", 65, O},     {"High Shelf Frequency", 37, O},
};
inline constexpr Row kProgramFx[] = {
    {"Insert FX", 84, C},         {"Insert Output", 83, C},  {"AUX 1", 96, C},           {"AUX 1 Gain", 86, C},
    {"AUX 1 Gain Type", 176, C},  {"AUX 1 Modulation", 90, C}, {"AUX 1 Output", 95, C},  {"AUX 1 Pre/Post", 186, C},
    {"AUX 2", 108, C},            {"AUX 2 Gain", 87, C},     {"AUX 2 Gain Type", 177, C}, {"AUX 2 Modulation", 91, C},
    {"AUX 2 Output", 107, C},     {"AUX 2 Pre/Post", 187, C},
};
// Level, decay time and organ level of the four combinations of soft or loud and fast or slow; the
// volume and decay rows are the key click's (41, 42). "Soft + SlowDecay Time" lacks its blank.
inline constexpr Row kPercussion[] = {
    {"Percussion ", 43, O},             {"Volume", 41, O},                 {"Decay", 42, O},
    {"Harmonics", 44, O},               {"Velocity Attack", 51, O},        {"Low Harmonics", 48, O},
    {"High Harmonics", 49, O},          {"Steel Bar", 47, O},              {"Low + Fast Perc Level", 52, O},
    {"Low + Fast Decay Time", 56, O},   {"Low + Fast Organ Level", 60, O}, {"Low + Slow Perc Level", 53, O},
    {"Low + Slow Decay Time", 57, O},   {"Low + Slow Organ Level", 61, O}, {"Soft + Fast Perc Level", 54, O},
    {"Soft + Fast Decay Time", 58, O},  {"Soft + Fast Organ Level", 62, O}, {"Soft + Slow Perc Level", 55, O},
    {"Soft + SlowDecay Time", 59, O},   {"Soft + Slow Organ Level", 63, O},
};
inline constexpr Row kKeyClick[] = {
    {"Key Click ", 9, O}, {"Volume", 41, O},        {"Decay", 42, O},      {"Velocity Track", 50, O},
    {"Random", 83, O},    {"Retrig Threshold", 66, O}, {"Pitch", 40, O},   {"Note Attack", 81, O},
    {"Note Release", 82, O},
};
inline constexpr Row kAmp[] = {
    {"Level", 76, L},    {"Key Track", 210, L},     {"Vel Track", 211, L}, {"Source 1", 212, L},  {"Depth", 213, L},
    {"Source 2", 217, L}, {"Depth Control", 214, L}, {"Min Depth", 215, L}, {"Max Depth", 216, L},
};
inline constexpr Row kPitch[] = {
    {"Pitch", 218, L},     {"Fine", 219, L},          {"Herz", 228, L},      {"Key Track", 220, L},
    {"Vel Track", 221, L}, {"Source 1", 222, L},      {"Depth", 223, L},     {"Source 2", 227, L},
    {"Depth Control", 224, L}, {"Min Depth", 225, L}, {"Max Depth", 226, L},
};
inline constexpr Row kMisc[] = {
    {"Preamp Responce", 5, O},  {"Leakage", 12, O},          {"Leak Mode", 67, O},   {"Volume Adjust", 24, O},
    {"Speed Control", 68, O},   {"Vib Chor Control", 69, O}, {"Vib Chor Sel", 70, O}, {"Leslie Pedal", 87, O},
    {"Sus Pedal", 22, L},       {"Sos Pedal", 23, L},
};
inline constexpr Row kAsr1[] = {{"ASR 1 Trigger", 86, L}, {"ASR 1 Mode", 87, L}, {"ASR 1 Delay", 88, L},
                                {"ASR 1 Attack", 89, L},  {"ASR 1 Release", 90, L}};
inline constexpr Row kAsr2[] = {{"ASR 2 Trigger", 91, L}, {"ASR 2 Mode", 92, L}, {"ASR 2 Delay", 93, L},
                                {"ASR 2 Attack", 94, L},  {"ASR 2 Release", 95, L}};
inline constexpr Row kLfo1[] = {{"LFO 1 Min Rate", 96, L},   {"LFO 1 Max Rate", 97, L}, {"LFO 1 Rate Control", 98, L},
                                {"LFO 1 Shape", 99, L},      {"LFO 1 Phase", 100, L}};
inline constexpr Row kLfo2[] = {{"LFO 2 Min Rate", 101, L},  {"LFO 2 Max Rate", 102, L}, {"LFO 2 Rate Control", 103, L},
                                {"LFO 2 Shape", 104, L},     {"LFO 2 Phase", 105, L}};
inline constexpr Row kFunction1[] = {{"Fun. 1 Input a", 112, L}, {"Fun. 1 Input b", 116, L}, {"Fun. 1 Function", 120, L}};
inline constexpr Row kFunction2[] = {{"Fun. 2 Input a", 113, L}, {"Fun. 2 Input b", 117, L}, {"Fun. 2 Function", 121, L}};
inline constexpr Row kFunction3[] = {{"Fun. 3 Input a", 114, L}, {"Fun. 3 Input b", 118, L}, {"Fun. 3 Function", 122, L}};
inline constexpr Row kFunction4[] = {{"Fun. 4 Input a", 115, L}, {"Fun. 4 Input b", 119, L}, {"Fun. 4 Function", 123, L}};

}  // namespace rows

// The sections in the row order of the organ-mode program page. Section 5's label ends in a blank.
inline constexpr Section kSections[] = {
    {"Tone Wheel", "Tone Wheel parameter", rows::kToneWheel},
    {"Output", "Output parameter", rows::kOutput},
    {"Drawbars", "Drawbars parameter", rows::kDrawbars},
    {"QH7 EQ", "QH7 EQ parameter", rows::kEq},
    {"Program FX", "Program FX parameter", rows::kProgramFx},
    {"Percussion ", "Percussion parameter", rows::kPercussion},
    {"Key Click", "Key Click parameter", rows::kKeyClick},
    {"Amp", "Amp parameter", rows::kAmp},
    {"Pitch", "Pitch parameter", rows::kPitch},
    {"Miscellaneous", "Miscellaneous parameter", rows::kMisc},
    {"ASR 1", "ASR 1 parameter", rows::kAsr1},
    {"ASR 2", "ASR 2 parameter", rows::kAsr2},
    {"LFO 1", "LFO 1 parameter", rows::kLfo1},
    {"LFO 2", "LFO 2 parameter", rows::kLfo2},
    {"Function 1", "Function 1 parameter", rows::kFunction1},
    {"Function 2", "Function 2 parameter", rows::kFunction2},
    {"Function 3", "Function 3 parameter", rows::kFunction3},
    {"Function 4", "Function 4 parameter", rows::kFunction4},
};

// The sections by name, for the page functions and label maps that each serve one.
enum class SectionId {
    ToneWheel, Output, Drawbars, Eq, ProgramFx, Percussion, KeyClick, Amp, Pitch, Misc,
    Asr1, Asr2, Lfo1, Lfo2, Function1, Function2, Function3, Function4,
};

constexpr const Section& section(SectionId id) { return kSections[static_cast<int>(id)]; }

// Whether the row's numbering's description holds its number, so that the table the row resolves
// in has its descriptor.
constexpr bool described(const Row& row) {
    switch (row.numbering) {
        case Numbering::Organ: return organ_parameters::isParameter(row.number);
        case Numbering::Common: return program_common_parameters::isParameter(row.number);
        case Numbering::Layer: break;
    }
    return layer_parameters::isParameter(row.number);
}

constexpr bool everyRowDescribed() {
    for (const Section& s : kSections) {
        for (const Row& row : s.rows) {
            if (!described(row)) return false;
        }
    }
    return true;
}
static_assert(everyRowDescribed());

}  // namespace spoken_organ_pages
