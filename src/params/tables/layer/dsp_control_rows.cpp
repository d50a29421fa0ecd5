// The pitch and level columns of "DSP Control and Mod": one grid row every 27 pixels from Top 32,
// columns at Left 163 (pitch) and 289 (level). Numeric rows are drag fields, control sources value
// fields.

#include "params/tables/descriptions/described_layer_rows.h"
#include "params/tables/layer/layer_parameter_rows.h"

namespace New_ProgramModule {

namespace {

using namespace ProgramTables;
using layer_parameters::dspPanelRange;
using layer_parameters::kCoarsePitchBeforeShift;

// Builds the control rows of the two columns at compile time, and dspControlRows hands them out as
// a read-only view. Rows follow element numbers, not the screen: Source 2 (217, 227) is drawn at
// Top 194, between Depth at 167 and Depth Ctl at 221. A pitch row is its level row plus 10, so
// KeyTrack is 210 and 220, both at Top 86. Numeric level rows ask dspPanelRange for their limits
// by their own number, so a copied row needs that argument changed too. Row 218 has a fixed range
// here, while ReadMix moves both ends down by the layer's Timbre Shift.
constexpr auto kDspControlRows = described(std::to_array<DescriptorRow>({
    // level column
    {210, "KeyTrack", dspPanelRange(210).min, dspPanelRange(210).max, kLook, 289, 86, 90, 20, 90, 1, true, true, 140, 0, 365, true, 0, 210, 0},
    {211, "Vel Track", dspPanelRange(211).min, dspPanelRange(211).max, kLook, 289, 113, 90, 20, 90, 1, true, true, 140, 0, 365, true, 0, 211, 0},
    {212, "Source 1", kMin, kMax, kLook, 289, 140, 100, 20, 100, 1, false, true, 0, 0, 365, true, 0, 212, 0},
    {213, "Depth", dspPanelRange(213).min, dspPanelRange(213).max, kLook, 289, 167, 90, 20, 90, 1, true, true, 140, 0, 365, true, 0, 213, 0},
    {214, "Depth Ctl", kMin, kMax, kLook, 289, 221, 100, 20, 100, 1, false, true, 0, 0, 365, true, 0, 214, 0},
    {215, "Min Depth", dspPanelRange(215).min, dspPanelRange(215).max, kLook, 289, 248, 90, 20, 90, 1, true, true, 140, 0, 365, true, 0, 215, 0},
    {216, "Max Depth", dspPanelRange(216).min, dspPanelRange(216).max, kLook, 289, 275, 90, 20, 90, 1, true, true, 140, 0, 365, true, 0, 216, 0},
    {217, "Source 2", kMin, kMax, kLook, 289, 194, 100, 20, 100, 1, false, true, 0, 0, 365, true, 0, 217, 0},
    // pitch column
    {218, "", kCoarsePitchBeforeShift.min, kCoarsePitchBeforeShift.max, kLook, 163, 32, 90, 20, 90, 1, true, true, 140, 0, 365, true, 0, 218, 0},
    {219, "Fine", kMin, kMax, kLook, 163, 59, 90, 20, 90, 1, true, true, 140, 0, 365, true, 0, 219, 0},
    {220, "KeyTrack", kMin, kMax, kLook, 163, 86, 90, 20, 90, 1, true, true, 140, 0, 365, true, 0, 220, 0},
    {221, "Vel Track", kMin, kMax, kLook, 163, 113, 90, 20, 90, 1, true, true, 140, 0, 365, true, 0, 221, 0},
    {222, "Source 1", kMin, kMax, kLook, 163, 140, 100, 20, 100, 1, false, true, 0, 0, 365, true, 0, 222, 0},
    {223, "Depth", kMin, kMax, kLook, 163, 167, 90, 20, 90, 1, true, true, 140, 0, 365, true, 0, 223, 0},
    {224, "Depth Ctl", kMin, kMax, kLook, 163, 221, 100, 20, 100, 1, false, true, 0, 0, 365, true, 0, 224, 0},
    {225, "Min Depth", kMin, kMax, kLook, 163, 248, 90, 20, 90, 1, true, true, 140, 0, 365, true, 0, 225, 0},
    {226, "Max Depth", kMin, kMax, kLook, 163, 275, 90, 20, 90, 1, true, true, 140, 0, 365, true, 0, 226, 0},
    {227, "Source 2", kMin, kMax, kLook, 163, 194, 100, 20, 100, 1, false, true, 0, 0, 365, true, 0, 227, 0},
    {228, "Output", kMin, kMax, kLook, 163, 329, 90, 20, 90, 1, true, true, 140, 0, 365, true, 0, 228, 0},
}));

}  // namespace

// The span refers to a constexpr table with static storage, so a caller may keep it for the life
// of the program and can't alter a row through it. The table is constant-initialised, so static
// initialisers in other source files can already call this.
std::span<const DescriptorRow> dspControlRows() { return kDspControlRows; }

}  // namespace New_ProgramModule
