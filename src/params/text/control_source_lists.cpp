#include "params/text/control_source_lists.h"

#include <span>
#include <string_view>

#include "params/text/label_formatting.h"

namespace ZR5_Labels_Module {
namespace {

using LabelFormatting::CodeText;
using LabelFormatting::Segment;

// Spellings such as "~BCkl4", "~ Bckl" and "Soft Pd+ MW" are the instrument's own.
constexpr CodeText kControlSources[] = {
    {0, "OFF"}, {1, "Mod Wheel"}, {2, "Breath"}, {4, "Foot"}, {5, "Port Time"}, {6, "Data"},
    {7, "Volume"}, {8, "Balance"}, {10, "Pan"}, {11, "Expression"}, {16, "Control A"},
    {17, "Control B"}, {18, "Control C"}, {19, "Control D"}, {32, "Chan St"}, {33, "MPress"},
    {34, "BMPRESS"}, {35, "PWheel"}, {36, "Bi-Mw1"}, {37, "AbsPw1"}, {43, "Vol Ctl"},
    {44, "Bal Ctl"}, {45, "Pan Ctl"}, {46, "Chan Cnt"}, {47, "A Clk4"}, {48, "~AClk4"},
    {49, "BClk4"}, {50, "~BCkl4"}, {51, "A CLk2"}, {52, "~A Ckl2"}, {53, "BCkl2"}, {54, "~BCkl2"},
    {55, "Tempo"}, {56, "AClock"}, {57, "~A Clk"}, {58, "BClock"}, {59, "~ Bckl"}, {60, "GPhas1"},
    {61, "GPhas2"}, {62, "GRand1"}, {63, "GRand2"}, {64, "Sustain"}, {65, "Port Sw"},
    {66, "Sos Ped"}, {67, "Soft Ped"}, {68, "Legato Sw"}, {69, "Frez Pd"}, {80, "Control E"},
    {81, "Control F"}, {82, "Control G"}, {83, "Control H"}, {91, "FX Depth"}, {96, "Note St"},
    {97, "Key St"}, {98, "Key Num"}, {99, "BKeyNum"}, {100, "Attvel"}, {101, "InvAVel"},
    {102, "PPress"}, {103, "BPPress"}, {104, "RelVel"}, {105, "B-AVel"}, {106, "VTrig1"},
    {107, "VTrig2"}, {108, "RandV1"}, {109, "RandV2"}, {110, "ASR1"}, {111, "ASR2"}, {112, "FUN1"},
    {113, "FUN2"}, {114, "LFO1"}, {115, "LFO1PH"}, {116, "LFO2"}, {117, "Data+MP"}, {118, "FUN 3"},
    {119, "FUN 4"}, {120, "AMPENV"}, {121, "ENV2"}, {122, "ENV3"}, {123, "Loop St"},
    {124, "PB Rate"}, {125, "Atk State"}, {126, "Rel Stat"}, {127, "ON"}, {128, "-ON"},
    {129, "GKeyNum"}, {130, "GAttVel"}, {131, "GLowKey"}, {132, "GHiKey"}, {252, "Roll Off"},
    {253, "MPrs+MW"}, {254, "Brth+Ft"}, {255, "Soft Pd+ MW"},
};

constexpr CodeText kFunInputs[] = {
    {0, "OFF"}, {1, "Mod Wheel"}, {2, "Breath"}, {4, "Foot"}, {5, "Port Time"}, {6, "Data"},
    {7, "Volume"}, {8, "Balance"}, {10, "Pan"}, {11, "Expression"}, {16, "Control A"},
    {17, "Control B"}, {18, "Control C"}, {19, "Control D"}, {32, "Chan St"}, {33, "M Press"},
    {34, "BMPress"}, {35, "P Wheel"}, {36, "Bi-Mw 1"}, {37, "Abs Pw 1"}, {43, "Vol Ctl"},
    {44, "Bal Ctl"}, {45, "Pan Ctl"}, {46, "Chan Cnt"}, {47, "A Clk 4"}, {48, "~AClk 4"},
    {49, "BClk 4"}, {50, "~BCkl 4"}, {51, "A CLk 2"}, {52, "~A Ck 2"}, {53, "BCkl2"},
    {54, "~BCkl2"}, {55, "Tempo"}, {56, "AClock"}, {57, "~A Clk"}, {58, "BClock"}, {59, "~ Bckl"},
    {60, "GPhas 1"}, {61, "GPhas 2"}, {62, "GRand 1"}, {63, "GRand 2"}, {64, "Sustain"},
    {65, "Port Sw"}, {66, "Sos Ped"}, {67, "Soft Ped"}, {68, "Legato Sw"}, {69, "Frez Pd"},
    {80, "Control E"}, {81, "Control F"}, {82, "Control G"}, {83, "Control H"}, {91, "FX Depth"},
    {96, "Note St"}, {97, "Key St"}, {98, "Key Num"}, {99, "B Key Num"}, {100, "Att Vel"},
    {101, "Inv A Vel"}, {102, "P Press"}, {103, "BP Press"}, {104, "Rel Vel"}, {105, "B-A Vel"},
    {106, "V Trig 1"}, {107, "V Trig 2"}, {108, "Rand V1"}, {109, "Rand V2"}, {110, "ASR 1"},
    {111, "ASR 2"}, {112, "FUN 1"}, {113, "FUN 2"}, {114, "LFO 1"}, {115, "LFO 1 PH"},
    {116, "LFO 2"}, {117, "Data+MP"}, {118, "FUN 3"}, {119, "FUN 4"}, {120, "AMP ENV"},
    {121, "ENV 2"}, {122, "ENV 3"}, {123, "Loop St"}, {124, "PB Rate"}, {125, "Atk State"},
    {126, "Rel State"}, {127, "ON"}, {128, "-ON"}, {129, "GKeyNum"}, {130, "GAttVel"},
    {131, "G Low Key"}, {132, "G Hi Key"}, {252, "Roll Off"}, {253, "MPrs+MW"}, {254, "Brth+Ft"},
    {255, "Soft Pd"},
};

// Constants of the FUN inputs in hundredths, as magnitudes: 133..192 are negative ("-0.99" ..
// "-0.00"), 193..251 positive. Neither side has 0.11 or 0.89.
constexpr std::int64_t kLastNegativeConstant = 192;
constexpr Segment kFunConstants[] = {
    {133, 141, 99, -1}, {142, 181, 90, -2}, {182, 192, 10, -1},
    {193, 201, 1, 1},   {202, 241, 10, 2},  {242, 251, 90, 1},
};

// "Freeze " keeps its trailing blank; 65 and 80..83 are fixed texts that read like the MIDI rule.
constexpr CodeText kDestinations[] = {
    {-1, "OFF"}, {0, "Bank"}, {1, "Mod Wheel"}, {2, "Breath"}, {4, "Foot"}, {5, "Port Time"},
    {6, "Data"}, {7, "Volume"}, {8, "Balance"}, {10, "Pan"}, {11, "Expression"}, {16, "Control A"},
    {17, "Control B"}, {18, "Control C"}, {19, "Control D"}, {32, "Bank MSB"}, {64, "Sustain"},
    {65, "MIDI 65"}, {66, "Sostenut"}, {67, "Soft Ped"}, {68, "Legato Sw"}, {69, "Freeze "},
    {80, "MIDI 80"}, {81, "MIDI 81"}, {82, "MIDI 82"}, {83, "MIDI 83"}, {84, "Portamento"},
    {91, "GM Reverb"}, {93, "GM Chorus"}, {96, "Data Incr"}, {97, "Data Decr"}, {98, "NRegParL"},
    {99, "NRegParM"}, {100, "RegParL"}, {101, "RegParM"},
    {102, "MIDI"}, {103, "MIDI"}, {104, "MIDI"}, {105, "MIDI"}, {106, "MIDI"}, {107, "MIDI"},
    {108, "MIDI"}, {109, "MIDI"}, {110, "MIDI"}, {111, "MIDI"}, {112, "MIDI"}, {113, "MIDI"},
    {114, "MIDI"}, {115, "MIDI"}, {116, "MIDI"}, {117, "MIDI"}, {118, "MIDI"}, {119, "MIDI"},
    {120, "Sound OFF"}, {121, "Rst Cntrs"}, {122, "Local"}, {123, "Notes OFF"}, {124, "Poly"},
    {125, "Omni"}, {126, "Mono ON"}, {127, "Mono OFF"}, {128, "Pitch"}, {129, "Pitch Rev"},
    {130, "Pitch Up"}, {131, "Pitch Down"}, {132, "Pressure"}, {133, "Tempo"}, {134, "Key Num"},
    {135, "Key Vel"}, {136, "Prog Incr"}, {137, "Prog Decr"}, {138, "Prog Goto"},
    {139, "Setup Incr"}, {140, "Setup Decr"}, {141, "Setup GoTo"}, {142, "Start"}, {143, "Stop"},
    {144, "Continue"}, {145, "Transp Up"}, {146, "Transp Down"}, {147, "Arp ON"}, {148, "Arp OFF"},
    {149, "Mute Zn"}, {150, "Arp Order"}, {151, "Arp Beats"}, {152, "Arp Shift"},
    {153, "Arp Limit"}, {154, "Arp Lmt Op"}, {155, "Arp Vel"}, {156, "Arp Dur"}, {157, "Latch"},
    {158, "Latch 2"}, {159, "Arp Gliss"}, {160, "Sus Latch"}, {161, "Panic"}, {162, "Solo Zone"},
    {163, "Riff ON"}, {164, "Riff OFF"}, {165, "Riff Duration"}, {166, "Riff Velocity"},
    {167, "Riff Delay"}, {168, "Tap Tempo"}, {169, "QH7 Mutes"}, {170, "-Arp Shift"},
    {171, "ShiftPatt"}, {172, "Shift Bank"}, {173, "Vel Patt"}, {174, "Vel Bank"},
    {175, "Vel Fixed"}, {176, "Shift Key Num"}, {177, "Shift Key"}, {178, "Shift Key Num+Vel"},
};

constexpr CodeText kFunOperators[] = {
    {0, "None"}, {1, "a + b"}, {2, "a - b"}, {3, "(a + b) /2"}, {4, "a / 2 + b"},
    {5, "a / 4 + b / 2"}, {6, "(a + 2b) / 3"}, {9, "a * b"}, {10, "-a * b"}, {13, "a * 10^b"},
    {16, "|a + b|"}, {17, "|a - b|"}, {18, "Min(a,b)"}, {19, "Max(a,b)"}, {20, "Quantize b to a"},
    {22, "LowPass (f=a,b)"}, {23, "HiPass (f=a,b)"}, {25, "b/(1 - a)"}, {27, "a(b - y)"},
    {29, "(a + b)^2"}, {31, "sin(a + b)"}, {32, "cos(a + b)"}, {33, "tri(a,b)"},
    {35, "Warp1(a,b)"}, {36, "Warp2(a,b)"}, {37, "Warp3(a,b)"}, {38, "Warp4(a,b)"},
    {39, "Warp8(a,b)"}, {41, "a AND b"}, {42, "a OR b"}, {43, "b > a"}, {47, "Ramp(f = a + b)"},
    {48, "Ramp(f = a - b)"}, {49, "Ramp(f = (a + b) / 2)"}, {50, "Ramp(f = a * b)"},
    {51, "Ramp(f = -a + b)"}, {52, "Ramp(f = a * 10^b)"}, {53, "Ramp(f = (a + b)/4)"},
    {54, "a(y + b)"}, {55, "ay + b"}, {56, "(a + 1)y+b"}, {57, "y + a(y + b)"}, {58, "a|y| + b"},
    {61, "Sample B on A"}, {62, "Sample B on ~A"}, {63, "Track B While A"}, {64, "diode(a - b)"},
    {65, "diode(a - b + .5)"}, {66, "diode(a - b - .5)"}, {67, "diode(a - b + .25)"},
    {68, "diode(a - b - .25)"}, {69, "Track B While ~A"}, {70, "a * (1-b)"},
};

// The fixed text of the number, else the MIDI rule below 128, else empty.
std::string withMidiRule(std::span<const CodeText> list, std::int64_t value) {
    std::string_view text;
    if (LabelFormatting::codeText(list, value, text)) return std::string(text);
    if (value < 128) return "MIDI " + LabelFormatting::twoDigits(value);
    return {};
}

}  // namespace

std::string PEPModControl(std::int64_t value) { return PEPModControl_norm(value); }
std::string PEPModControl_norm(std::int64_t value) { return withMidiRule(kControlSources, value); }

std::string PEPModFunControl(std::int64_t value) {
    std::int64_t hundredths = 0;
    if (LabelFormatting::segmentNumber(kFunConstants, value, hundredths)) {
        const char* sign = value <= kLastNegativeConstant ? "-" : "";
        return sign + LabelFormatting::fixedUnits(static_cast<std::uint64_t>(hundredths), 2);
    }
    return withMidiRule(kFunInputs, value);
}

std::string PEPFunFun(std::int64_t value) {
    std::string_view text;
    if (LabelFormatting::codeText(kFunOperators, value, text)) return std::string(text);
    return {};
}

std::string SEP_ModDest(std::int64_t value) { return SEP_ModDest_norm(value); }
std::string SEP_ModDest_norm(std::int64_t value) { return withMidiRule(kDestinations, value); }

}  // namespace ZR5_Labels_Module
