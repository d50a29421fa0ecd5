// The rows of the ASR panel and the two LFO panels. The two ASR generators share five columns; the
// first line draws the captions that head both. ASR 2 and LFO 2 give their places to program-wide
// twins while the program's Globals switch is on.

#include "params/tables/descriptions/described_layer_rows.h"
#include "params/tables/layer/layer_parameter_rows.h"

namespace New_ProgramModule {

namespace {

using namespace ProgramTables;

constexpr auto kAsrLfoRows = described(std::to_array<DescriptorRow>({
    // "ASR": ASR 1, then ASR 2 (Trigger, Mode, Delay, Attack, Release)
    {86, "Trigger", kMin, kMax, kLook, 70, 16, 110, 32, 110, 0, true, true, 0, 0, 317, true, 0, 86, 0},
    {87, "Mode", kMin, kMax, kLook, 192, 16, 72, 32, 72, 0, true, true, 0, 0, 317, true, 0, 87, 0},
    {88, "Delay", kMin, kMax, kLook, 272, 18, 55, 30, 55, 0, true, true, 0, 0, 319, true, 0, 88, 0},
    {89, "Attack", kMin, kMax, kLook, 333, 18, 55, 30, 55, 0, true, true, 0, 0, 319, true, 0, 89, 0},
    {90, "Release", kMin, kMax, kLook, 394, 16, 55, 30, 55, 0, true, true, 0, 0, 319, true, 0, 90, 0},
    {91, "Trigger", kMin, kMax, kLook, 70, 53, 110, 20, 110, 1, true, false, 0, 0, 317, true, 0, 91, 0},
    {92, "Mode", kMin, kMax, kLook, 192, 52, 72, 20, 72, 1, true, false, 0, 0, 317, true, 0, 92, 0},
    {93, "Delay", kMin, kMax, kLook, 272, 53, 55, 18, 55, 1, true, false, 0, 0, 321, true, 0, 93, 0},
    {94, "Attack", kMin, kMax, kLook, 333, 53, 55, 18, 55, 1, true, false, 0, 0, 321, true, 0, 94, 0},
    {95, "Release", kMin, kMax, kLook, 394, 54, 55, 18, 55, 1, true, false, 0, 0, 321, true, 0, 95, 0},
    // "LFO 1"
    {96, "Min Rate", kMin, kMax, kLook, 83, 11, 70, 77, 60, 0, true, true, 100, 0, 359, true, 0, 96, 0},
    {97, "Max Rate", kMin, kMax, kLook, 158, 11, 70, 77, 60, 0, true, true, 100, 0, 359, true, 0, 97, 0},
    {98, "Rate Control", kMin, kMax, kLook, 247, 64, 192, 24, 120, 1, false, true, 0, 0, 359, true, 0, 98, 0},
    {99, "Shape", kMin, kMax, kLook, 237, 11, 202, 24, 120, 1, false, true, 0, 0, 359, true, 0, 99, 0},
    {100, "Phase", kMin, kMax, kLook, 237, 34, 202, 24, 50, 1, true, true, 100, 0, 359, true, 0, 100, 0},
    // "LFO 2"
    {101, "Min Rate", kMin, kMax, kLook, 83, 11, 70, 77, 60, 0, true, true, 100, 0, 362, true, 0, 101, 0},
    {102, "Max Rate", kMin, kMax, kLook, 158, 11, 70, 77, 60, 0, true, true, 100, 0, 362, true, 0, 102, 0},
    {103, "Rate Control", kMin, kMax, kLook, 247, 64, 192, 24, 120, 1, false, true, 0, 0, 362, true, 0, 103, 0},
    {104, "Shape", kMin, kMax, kLook, 237, 11, 202, 24, 120, 1, false, true, 0, 0, 362, true, 0, 104, 0},
    {105, "Phase", kMin, kMax, kLook, 237, 34, 202, 24, 50, 1, true, true, 100, 0, 362, true, 0, 105, 0},
}));

}  // namespace

std::span<const DescriptorRow> asrAndLfoRows() { return kAsrLfoRows; }

}  // namespace New_ProgramModule
