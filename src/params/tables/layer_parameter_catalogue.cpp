/*
 * Answers the display name and value range of a layer parameter from a constant table sorted by
 * number. The three LR_ functions share find(), which refuses every number until LoadVLYRLabels
 * has set the flag in tablesState(), and otherwise searches the table by halving. A number that is
 * not found gives an empty name and zeros instead of an error, so callers can ask for any int. The
 * table itself is never written; the flag is the only state that changes.
 */
#include "params/tables/layer_parameter_catalogue.h"

#include <algorithm>
#include <iterator>

#include "params/tables/tables_state.h"

namespace GEN_StrLayer_Module {

namespace {

// One entry of the table. The number is the search key and must be unique and ascending over the
// table. The numbers have gaps, such as 77, 78 and 144 to 209, so an entry's position is not its
// number: 79 stands directly after 76.
struct CatalogueRow {
    int number;
    // Points to a string literal, which is why LR_Label can hand out a view of it without copying
    // and without any limit on how long the caller keeps it.
    const char* label;
    // Signed, since many ranges start below zero, such as -96 to 24 for the level. Both ends
    // belong to the range.
    std::int64_t min;
    std::int64_t max;
};

// In number order; labels exactly as the instrument's editors have always shown them (two blanks
// after "Cnt" in 125 and 126, "KeyTkr" in 128). The function operations 120 to 123 reach 70, the
// last code the function-operation menu offers; "Alg Alt Input" reaches 127, "None", the value its
// menu offers and the layer page admits.
constexpr CatalogueRow kRows[] = {
    {0, "Key Map 1", 0, 999},
    {1, "Key Map 2", 0, 999},
    {2, "XPose", -128, 127},
    {3, "KeyTrack", -120, 120},
    {4, "Vel Track", -123, 123},
    {5, "Alt Method", 0, 1},
    {6, "Stereo", 0, 1},
    {7, "Timbre Shift", -60, 60},
    {8, "Playback Mode", 0, 3},
    {9, "Alt Control", 0, 998},
    {10, "Hi Velocity", 0, 7},
    {11, "Low Velocity", 0, 7},
    {12, "PB Mode", 0, 2},
    {13, "Layer Trigger", 0, 1},
    {14, "Dly Control", 0, 998},
    {15, "Min Delay", 0, 255},
    {16, "Max Delay", 0, 255},
    {17, "Enable", 0, 998},
    {18, "Enable Sense", 0, 1},
    {19, "Enable Min", -127, 127},
    {20, "Enable Max", -127, 127},
    {21, "Opaque", 0, 1},
    {22, "Sus Pedal", 0, 1},
    {23, "Sos Pedal", 0, 1},
    {24, "Frz Pedal", 0, 1},
    {25, "Ign Release", 0, 1},
    {26, "Thr Attack", 0, 1},
    {27, "Til Dec", 0, 1},
    {28, "AMP Env Att 1 Tm", 0, 255},
    {29, "AMP Env Att 2 Tm", 0, 255},
    {30, "AMP Env Att 3 Tm", 0, 255},
    {31, "AMP Env Dec 1 Tm", 0, 255},
    {32, "AMP Env Rel 1 Tm", 0, 255},
    {33, "AMP Env Rel 2 Tm", 0, 255},
    {34, "AMP Env Rel 3 Tm", 0, 255},
    {35, "AMP Env Att 1 %", 0, 100},
    {36, "AMP Env Att 2 %", 0, 100},
    {37, "AMP Env Att 3 %", 0, 100},
    {38, "AMP Env Dec 1 %", 0, 100},
    {39, "AMP Env Rel 1 %", 0, 100},
    {40, "AMP Env Rel 2 %", 0, 100},
    {41, "AMP Env Mode", 0, 1},
    {42, "AMP Env Loop", 0, 6},
    {43, "AMP Env Loop X", 0, 31},
    {44, "Env 2 Att 1 Tm", 0, 255},
    {45, "Env 2 Att 2 Tm", 0, 255},
    {46, "Env 2 Att 3 Tm", 0, 255},
    {47, "Env 2 Dec 1 Tm", 0, 255},
    {48, "Env 2 Rel 1 Tm", 0, 255},
    {49, "Env 2 Rel 2 Tm", 0, 255},
    {50, "Env 2 Rel 3 Tm", 0, 255},
    {51, "Env 2 Att 1 %", -100, 100},
    {52, "Env 2 Att 2 %", -100, 100},
    {53, "Env 2 Att 3 %", -100, 100},
    {54, "Env 2 Dec 1 %", -100, 100},
    {55, "Env 2 Rel 1 %", -100, 100},
    {56, "Env 2 Rel 2 %", -100, 100},
    {57, "Env 2 Rel 3 %", -100, 100},
    {58, "Env 2 Loop", 0, 6},
    {59, "Env 2 Loop X", 0, 31},
    {60, "Env 3 Att 1 Tm", 0, 255},
    {61, "Env 3 Att 2 Tm", 0, 255},
    {62, "Env 3 Att 3 Tm", 0, 255},
    {63, "Env 3 Dec 1 Tm", 0, 255},
    {64, "Env 3 Rel 1 Tm", 0, 255},
    {65, "Env 3 Rel 2 Tm", 0, 255},
    {66, "Env 3 Rel 3 Tm", 0, 255},
    {67, "Env 3 Att 1 %", -100, 100},
    {68, "Env 3 Att 2 %", -100, 100},
    {69, "Env 3 Att 3 %", -100, 100},
    {70, "Env 3 Dec 1 %", -100, 100},
    {71, "Env 3 Rel 1 %", -100, 100},
    {72, "Env 3 Rel 2 %", -100, 100},
    {73, "Env 3 Rel 3 %", -100, 100},
    {74, "Env 3 Loop", 0, 6},
    {75, "Env 3 Loop X", 0, 31},
    {76, "Level", -96, 24},
    {79, "Pan 1", -64, 64},
    {80, "Pan 2", -64, 64},
    {83, "Cross Fade", 0, 998},
    {84, "Pan Table", 0, 9},
    {85, "XFade Sense", 0, 1},
    {86, "ASR 1 Trigger", 0, 998},
    {87, "ASR 1 Mode", 0, 2},
    {88, "ASR 1 Delay", 0, 249},
    {89, "ASR 1 Attack", 0, 249},
    {90, "ASR 1 Release", 0, 249},
    {91, "ASR 2 Trigger", 0, 998},
    {92, "ASR 2 Mode", 0, 2},
    {93, "ASR 2 Delay", 0, 249},
    {94, "ASR 2 Attack", 0, 249},
    {95, "ASR 2 Release", 0, 249},
    {96, "LFO 1 Min Rate", -4, 184},
    {97, "LFO 1 Max Rate", 0, 184},
    {98, "LFO 1 Rate Control", 0, 998},
    {99, "LFO 1 Shape", 0, 59},
    {100, "LFO 1 Phase", 0, 3},
    {101, "LFO 2 Min Rate", -4, 184},
    {102, "LFO 2 Max Rate", 0, 184},
    {103, "LFO 2 Rate Control", 0, 998},
    {104, "LFO 2 Shape", 0, 59},
    {105, "LFO 2 Phase", 0, 3},
    {112, "Fun. 1 Input a", 0, 998},
    {113, "Fun. 2 Input a", 0, 998},
    {114, "Fun. 3 Input a", 0, 998},
    {115, "Fun. 4 Input a", 0, 998},
    {116, "Fun. 1 Input b", 0, 998},
    {117, "Fun. 2 Input b", 0, 998},
    {118, "Fun. 3 Input b", 0, 998},
    {119, "Fun. 4 Input b", 0, 998},
    {120, "Fun. 1 Function", 0, 70},
    {121, "Fun. 2 Function", 0, 70},
    {122, "Fun. 3 Function", 0, 70},
    {123, "Fun. 4 Function", 0, 70},
    {124, "Env Cnt Attack Adjust", -43, 43},
    {125, "Env Cnt  Decay Adjust", -43, 43},
    {126, "Env Cnt  Release Adjust", -43, 43},
    {127, "Env Cnt Impact Adjust", -120, 120},
    {128, "Env Cnt Attack KeyTkr", -43, 43},
    {129, "Env Cnt Decay KeyTrk", -43, 43},
    {130, "Env Cnt Release KeyTrk", -43, 43},
    {131, "Env Cnt Impact KeyTrk", -100, 100},
    {132, "Env Cnt Attack VelTrk", -43, 43},
    {133, "Env Cnt Decay VelTrk", -43, 43},
    {134, "Env Cnt Release VelTrk", -43, 43},
    {135, "Env Cnt Impact VelTrk", -120, 120},
    {136, "Env Cnt Attack Source", 0, 998},
    {137, "Env Cnt Decay Source", 0, 998},
    {138, "Env Cnt Release Source", 0, 998},
    {139, "Env Cnt Impact Source", 0, 998},
    {140, "Env Cnt Attack Depth", -43, 43},
    {141, "Env Cnt Decay Depth", -43, 43},
    {142, "Env Cnt Release Depth", -43, 43},
    {143, "Env Cnt Impact Depth", -120, 120},
    {210, "Level Key Track", -100, 100},
    {211, "Level Vel Track", -96, 96},
    {212, "Level Source 1", 0, 998},
    {213, "Level Depth", -96, 96},
    {214, "Level Depth Ctl", 0, 998},
    {215, "Level Min Depth", -96, 96},
    {216, "Level Max Depth", -96, 96},
    {217, "Level Source 2", 0, 998},
    {218, "Pitch Coarse", -128, 127},
    {219, "Pitch Fine", -100, 100},
    {220, "Pitch Key Track", -120, 120},
    {221, "Pitch Vel Track", -123, 123},
    {222, "Pitch Source 1", 0, 998},
    {223, "Pitch Depth", -123, 123},
    {224, "Pitch Depth Ctl", 0, 998},
    {225, "Pitch Min Depth", -123, 123},
    {226, "Pitch Max Depth", -123, 123},
    {227, "Pitch Source 2", 0, 998},
    {228, "Pitch Hz", -100, 100},
    {277, "Insert Chain", 0, 2560},
    {278, "Aux 1 Send", 0, 120},
    {279, "Aux 2 Send", 0, 120},
    {280, "Layer FX Mode", 0, 2},
    {281, "Use FX From Layer", 0, 31},
    {282, "Aux 1 Mod", 0, 1000},
    {283, "Aux 2 Mod", 0, 1000},
    {290, "Aux 1 Type dB/%", 0, 1},
    {291, "Aux 2 Type dB/%", 0, 1},
    {292, "Aux 1 Pre/Post", 0, 1},
    {293, "Aux 2 Pre/Post", 0, 1},
    {300, "Alg ID#", 1, 2560},
    {301, "Alg Alt Input", 0, 127},
    {320, "Pan Mode", 0, 3},
    {323, "Out Gain", -96, 48},
    {325, "Out Pan Mode", 0, 1},
    {326, "Out Pan", -64, 64},
};

const CatalogueRow* find(int number) {
    // Before loading, even a number that is in the table counts as absent. This single test covers
    // the name and both ends of the range, so they become available together.
    if (!tablesState().LoadVLAYLabels_OK) return nullptr;
    // Finds the first row whose number is not below the one asked for. That holds only while kRows
    // is ascending; a row put in the wrong place could make itself or its neighbours impossible to
    // find, with no message.
    const auto* row = std::lower_bound(std::begin(kRows), std::end(kRows), number,
                                       [](const CatalogueRow& r, int n) { return r.number < n; });
    // The search also stops at a neighbour when the number is missing, so the match has to be
    // checked: 77 stops at row 79 and -1 at row 0, and both give null. For 327, above the last
    // row, the search returns the end, which must be ruled out before row->number is read.
    return row != std::end(kRows) && row->number == number ? row : nullptr;
}

}  // namespace

// The rows are compile-time constants, so loading only opens the table to find(). Repeated calls
// store the same value. It has to run before names are read for display, as a caption taken
// earlier is a copy of the empty name and does not update itself.
void LoadVLYRLabels() { tablesState().LoadVLAYLabels_OK = true; }

// Every row has a non-empty label, so an empty answer means that the number is absent or the
// catalogue is not loaded yet. That makes the name the clearest test for whether a number is
// listed.
std::string_view LR_Label(int number) {
    const CatalogueRow* row = find(number);
    return row ? row->label : std::string_view{};
}

// A 0 here does not tell an absent number from a listed one, because many rows start at 0. Not all
// do: 300 starts at 1 and 96 at -4.
std::int64_t LR_Min(int number) {
    const CatalogueRow* row = find(number);
    return row ? row->min : 0;
}

// Each row has a highest value above 0, so here 0 does mark an absent number. A caller that clamps
// to the range without checking would force every value of such a number to 0.
std::int64_t LR_Max(int number) {
    const CatalogueRow* row = find(number);
    return row ? row->max : 0;
}

}  // namespace GEN_StrLayer_Module
