#include "model/layer_map.h"

#include <cstddef>

#include "model/edit_state.h"

namespace Program_Banks_Module {

namespace {

struct MapEntry {
    int number;
    int byte;
};

// Single entries: layer parameter number -> byte of the layer block.
constexpr MapEntry kEntries[] = {
    {0, 142},   {1, 138},                                    // Key Map 1, Key Map 2 (high bytes)
    {2, 132},   {3, 134},   {4, 135},   {5, 141},            // XPose, KeyTrack, Vel Track, Alt Method
    {6, 7},                                                  // Stereo
    {7, 146},   {8, 159},   {9, 145},                        // Timbre Shift, Playback Mode, Alt Control
    {10, 4},    {11, 4},                                     // Hi / Low Velocity
    {12, 7},    {13, 7},                                     // PB Mode, Layer Trigger
    {14, 10},   {15, 11},   {16, 12},                        // Dly Control, Min / Max Delay
    {17, 5},    {18, 7},    {19, 1},    {20, 9},   {21, 7},  // Enable, Sense, Min, Max, Opaque
    {22, 6},    {23, 6},    {24, 6},    {25, 6},   {26, 6},  {27, 6},  // pedals and triggers
    {28, 85},   {29, 87},   {30, 89},   {31, 91},  {32, 93}, {33, 95}, {34, 97},  // AMP Env times
    {35, 84},   {36, 86},   {37, 88},   {38, 90},  {39, 92}, {40, 94},            // AMP Env levels
    {41, 62},   {42, 83},   {43, 83},                        // AMP Env Mode, Loop, Loop X
    {44, 101},  {45, 103},  {46, 105},  {47, 107}, {48, 109}, {49, 111}, {50, 113},  // Env 2 times
    {51, 100},  {52, 102},  {53, 104},  {54, 106}, {55, 108}, {56, 110}, {57, 112},  // Env 2 levels
    {58, 99},   {59, 99},                                    // Env 2 Loop, Loop X
    {60, 117},  {61, 119},  {62, 121},  {63, 123}, {64, 125}, {65, 127}, {66, 129},  // Env 3 times
    {67, 116},  {68, 118},  {69, 120},  {70, 122}, {71, 124}, {72, 126}, {73, 128},  // Env 3 levels
    {74, 115},  {75, 115},                                   // Env 3 Loop, Loop X
    {76, 208},                                               // Level
    {79, 221},  {80, 209},                                   // Pan 1, Pan 2
    {83, 13},   {84, 19},   {85, 8},                         // Cross Fade, Pan Table, XFade Sense
    {86, 22},   {87, 23},   {88, 24},   {89, 25},  {90, 26},  // ASR 1
    {91, 28},   {92, 29},   {93, 30},   {94, 31},  {95, 32},  // ASR 2
    {96, 43},   {97, 44},   {98, 42},   {99, 46},  {100, 45}, // LFO 1
    {101, 49},  {102, 50},  {103, 48},  {104, 52}, {105, 51}, // LFO 2
    {106, 2},   {107, 3},
    {112, 35},  {113, 39},  {114, 55},  {115, 59},           // Fun. 1..4 Input a
    {116, 36},  {117, 40},  {118, 56},  {119, 60},           // Fun. 1..4 Input b
    {120, 34},  {121, 38},  {122, 54},  {123, 58},           // Fun. 1..4 Function
    {124, 63},  {125, 68},  {126, 72},  {127, 77},           // envelope control adjust
    {128, 64},  {129, 69},  {130, 73},  {131, 78},           // envelope control key tracking
    {132, 65},  {135, 79},                                   // envelope control velocity tracking
    {136, 66},  {137, 70},  {138, 74},  {139, 80},           // envelope control source
    {140, 67},  {141, 71},  {142, 75},  {143, 81},           // envelope control depth
    {144, 96},
    {185, 163}, {201, 185}, {233, 229}, {249, 251},          // function bytes of DSP blocks A..D
    {228, 161},                                              // Pitch Hz
    {299, 158}, {300, 160}, {301, 131},                      // Alg ID# high, low; Alg Alt Input
    {320, 220}, {323, 223}, {325, 225}, {326, 226},          // Pan Mode, Out Gain, Out Pan Mode, Out Pan
};

// Runs of consecutive numbers at consecutive bytes: numbers first..last from byte firstByte on.
struct MapRun {
    int first;
    int last;
    int firstByte;
};

constexpr MapRun kRuns[] = {
    {210, 217, 210},  // Level Key Track .. Level Source 2: the byte of the parameter's own number
    {218, 227, 148},  // Pitch Coarse .. Pitch Source 2: the parameter number minus 70
};

// Writes every named entry into the map; entries not named keep their value.
constexpr void writeEntries(std::array<int, kLayerMapSize>& map) {
    for (const MapEntry& e : kEntries) map[static_cast<std::size_t>(e.number)] = e.byte;
    for (const MapRun& run : kRuns) {
        for (int n = run.first; n <= run.last; ++n) {
            map[static_cast<std::size_t>(n)] = run.firstByte + (n - run.first);
        }
    }
}

constexpr std::array<int, kLayerMapSize> filledMap() {
    std::array<int, kLayerMapSize> map{};
    writeEntries(map);
    return map;
}

}  // namespace

std::array<int, kLayerMapSize> FilledLayerMap() { return filledMap(); }

void SetLayerMap() { writeEntries(editState().LMN); }

}  // namespace Program_Banks_Module
