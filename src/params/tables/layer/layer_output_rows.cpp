// The rows of the output panel, the layer effect panel and the level panel.

#include "params/tables/descriptions/described_layer_rows.h"
#include "params/tables/layer/layer_parameter_rows.h"

namespace New_ProgramModule {

namespace {

using namespace ProgramTables;
using layer_parameters::kLayerOrNone;
using layer_parameters::kLevelPanelCaption;

// Gathers the output, layer effect and level rows into one constant table that layerOutputRows
// exposes. The 19th value names the parameter a row edits, and it differs from the element number
// in one row: 302 edits parameter 76, as does the last row, so a change to 76 concerns two
// sliders. The second aux send repeats the first 266 pixels to the right: Type is 290 at Left 96
// and 291 at Left 362. The send rows 278 and 279 have fixed limits here, while ReadMix replaces
// the range with one that depends on the layer's aux type.
constexpr auto kOutputRows = described(std::to_array<DescriptorRow>({
    // "OUTPUT": the level slider is a second view of parameter 76
    {302, kName, kMin, kMax, kLook, 82, 16, 60, 183, 50, 0, true, true, 120, 0, 367, true, 0, 76, 0},
    {79, kName, kMin, kMax, kLook, 144, 97, 60, 80, 40, 1, true, true, 140, 0, 367, true, 0, 79, 0},
    {80, kName, kMin, kMax, kLook, 206, 97, 60, 80, 40, 1, true, true, 140, 0, 367, true, 0, 80, 0},
    {83, kName, kMin, kMax, kLook, 280, 84, 171, 24, 100, 1, false, true, 0, 0, 367, true, 0, 83, 0},
    {84, kName, kMin, kMax, kLook, 280, 175, 171, 24, 100, 1, false, true, 0, 0, 367, true, 0, 84, 0},
    {85, kName, kMin, kMax, kLook, 280, 107, 171, 24, 100, 1, false, true, 0, 0, 367, true, 0, 85, 0},
    {320, kName, kMin, kMax, kLook, 280, 152, 171, 24, 100, 1, false, true, 0, 0, 367, true, 0, 320, 0},
    // "LAYER FX": the mode, the insert chain, two aux sends, the output group and three picture buttons
    {277, kName, kMin, kMax, kLook, 25, 72, 244, 24, 160, 1, false, true, 0, 0, 363, true, 0, 277, 0},
    {278, kName, kMin, kMax, kLook, 25, 119, 70, 80, 40, 1, true, true, 140, 0, 363, true, 0, 278, 0},
    {279, kName, kMin, kMax, kLook, 291, 120, 70, 80, 40, 1, true, true, 140, 0, 363, true, 0, 279, 0},
    {280, "Layer FX Mode:", kMin, kMax, kLook, 25, 36, 244, 24, 150, 1, false, true, 0, 0, 353, true, 0, 280, 0},
    {281, "From:", kLayerOrNone.min, kLayerOrNone.max, kLook, 281, 36, 159, 24, 100, 1, false, true, 0, 0, 363, false, 0, 281, 0},
    {282, "Mod:", kMin, kMax, kLook, 96, 179, 170, 20, 130, 1, true, true, 50, 0, 363, true, 0, 282, 0},
    {283, "Mod:", kMin, kMax, kLook, 362, 179, 170, 20, 130, 1, true, true, 50, 0, 363, true, 0, 283, 0},
    {290, "Type", kMin, kMax, kLook, 96, 154, 80, 20, 40, 1, true, true, 0, 0, 363, true, 0, 290, 0},
    {291, "Type", kMin, kMax, kLook, 362, 154, 80, 20, 40, 1, true, true, 0, 0, 363, true, 0, 291, 0},
    {323, kName, kMin, kMax, kLook, 383, 8, 60, 80, 40, 1, true, true, 140, 0, 363, true, 0, 323, 0},
    {325, kName, kMin, kMax, kLook, 392, 104, 171, 24, 80, 1, false, true, 0, 0, 363, true, 0, 325, 0},
    {326, kName, kMin, kMax, kLook, 446, 8, 60, 80, 40, 1, true, true, 140, 0, 363, true, 0, 326, 0},
    {275, "Out Main/Sub", kMin, kMax, kLook, 297, 98, 34, 11, 0, 0, false, false, 0, 0, 363, true, 0, 275, 0},
    {292, "Aux 1 Pre / Post", kMin, kMax, kLook, 232, 163, 34, 11, 0, 0, false, false, 0, 0, 363, true, 0, 292, 0},
    {293, kName, kMin, kMax, kLook, 498, 163, 34, 11, 0, 0, false, false, 0, 0, 363, true, 0, 293, 0},
    // the level panel beside "DSP Control and Mod"
    {76, kLevelPanelCaption, kMin, kMax, kLook, 24, 10, 60, 183, 50, 0, true, true, 120, 0, 365, true, 0, 76, 0},
}));

}  // namespace

// The view is read-only and lasts as long as the program. A caller going from a row to the layer's
// data should use the 19th value, not the first: ReadMix takes a parameter number, so the slider
// with element 302 has to be read as 76. Elements here are grouped by panel, not sorted by number.
std::span<const DescriptorRow> layerOutputRows() { return kOutputRows; }

}  // namespace New_ProgramModule
