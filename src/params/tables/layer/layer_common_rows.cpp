// The rows of the layer common panel, the key map panel and the layer bar's zones.

#include "params/tables/descriptions/described_layer_rows.h"
#include "params/tables/layer/layer_parameter_rows.h"

namespace New_ProgramModule {

namespace {

using namespace ProgramTables;
using layer_parameters::kAnyKeyMapId;

constexpr auto kLayerCommonRows = described(std::to_array<DescriptorRow>({
    // "LAYER": pitch-bend mode, trigger, delay, enable, pedal and release switches. The fields and
    // sliders stand 23 pixels apart and are 23 high (the last 24), so that no two share a pixel row:
    // what a click reaches is what is drawn there.
    {12, kName, kMin, kMax, kLook, 88, 14, 128, 23, 60, 1, false, true, 0, 0, 323, true, 0, 12, 0},
    {13, "Trigger", kMin, kMax, kLook, 257, 14, 116, 23, 70, 1, false, true, 0, 0, 323, true, 0, 13, 0},
    {14, kName, kMin, kMax, kLook, 88, 37, 187, 23, 120, 1, false, true, 0, 0, 323, true, 0, 14, 0},
    {15, kName, kMin, kMax, kLook, 88, 60, 286, 23, 60, 1, true, true, 160, 0, 323, true, 0, 15, 0},
    {16, kName, kMin, kMax, kLook, 88, 83, 286, 23, 60, 1, true, true, 160, 0, 323, true, 0, 16, 0},
    {17, kName, kMin, kMax, kLook, 88, 106, 187, 23, 120, 1, false, true, 0, 0, 323, true, 0, 17, 0},
    {18, kName, kMin, kMax, kLook, 88, 129, 187, 23, 80, 1, false, true, 0, 0, 323, true, 0, 18, 0},
    {19, kName, kMin, kMax, kLook, 88, 152, 286, 23, 35, 1, true, true, 140, 0, 323, true, 0, 19, 0},
    {20, kName, kMin, kMax, kLook, 88, 175, 286, 24, 35, 1, true, true, 140, 0, 323, true, 0, 20, 0},
    {21, kName, kMin, kMax, kLook, 434, 29, 84, 17, 120, 1, false, true, 0, 0, 323, true, 0, 21, 0},
    {22, kName, kMin, kMax, kLook, 434, 58, 84, 16, 120, 1, false, true, 0, 0, 323, true, 0, 22, 0},
    {23, kName, kMin, kMax, kLook, 434, 80, 84, 16, 120, 1, false, true, 0, 0, 323, true, 0, 23, 0},
    {24, kName, kMin, kMax, kLook, 434, 101, 84, 16, 120, 1, false, true, 0, 0, 323, true, 0, 24, 0},
    {25, kName, kMin, kMax, kLook, 434, 124, 84, 16, 120, 1, false, true, 0, 0, 323, true, 0, 25, 0},
    {26, kName, kMin, kMax, kLook, 434, 147, 84, 16, 120, 1, false, true, 0, 0, 323, true, 0, 26, 0},
    {27, kName, kMin, kMax, kLook, 434, 170, 84, 16, 120, 1, false, true, 0, 0, 323, true, 0, 27, 0},
    // "KEYMAP": key maps, stereo, transposition, tracking, timbre shift, playback, alternative switch
    {0, kName, kAnyKeyMapId.min, kAnyKeyMapId.max, kLook, 62, 27, 230, 22, 170, 1, false, true, 0, 0, 355, true, 0, 0, 0},
    {1, kName, kAnyKeyMapId.min, kAnyKeyMapId.max, kLook, 62, 50, 230, 22, 170, 1, false, true, 0, 0, 355, true, 0, 1, 0},
    {2, kName, kMin, kMax, kLook, 20, 82, 133, 22, 60, 1, true, true, 140, 0, 355, true, 0, 2, 0},
    {3, kName, kMin, kMax, kLook, 20, 151, 133, 22, 80, 1, true, true, 140, 0, 355, true, 0, 3, 0},
    {4, kName, kMin, kMax, kLook, 159, 151, 133, 22, 70, 1, true, true, 140, 0, 355, true, 0, 4, 0},
    {5, kName, kMin, kMax, kLook, 20, 174, 199, 22, 120, 1, false, true, 0, 0, 355, true, 0, 5, 0},
    {6, kName, kMin, kMax, kLook, 93, 7, 70, 18, 120, 1, false, true, 0, 0, 369, true, 0, 6, 0},
    {7, kName, kMin, kMax, kLook, 159, 82, 133, 22, 60, 1, true, true, 140, 0, 355, true, 0, 7, 0},
    {8, kName, kMin, kMax, kLook, 20, 105, 199, 22, 120, 1, false, true, 0, 0, 355, true, 0, 8, 0},
    {9, kName, kMin, kMax, kLook, 20, 128, 199, 22, 120, 1, false, true, 0, 0, 355, true, 0, 9, 0},
    // velocity zone of the layer bar; the key zone rows, never drawn, carry the key range for the key zone control
    {10, kName, kMin, kMax, kLook, 867, 17, 73, 32, 60, 0, true, true, 0, 0, 377, true, 0, 10, 0},
    {11, kName, kMin, kMax, kLook, 867, 54, 73, 32, 60, 0, true, true, 0, 0, 377, true, 0, 11, 0},
    {106, "Key Zone Hi", kMin, kMax, kLook, 320, -52, 60, 13, 40, 1, false, true, 140, 0, 375, false, 0, 106, 0},
    {107, "Key Zone Low", kMin, kMax, kLook, 382, -52, 60, 13, 40, 1, false, true, 140, 0, 375, false, 0, 107, 0},
}));

}  // namespace

std::span<const DescriptorRow> layerCommonRows() { return kLayerCommonRows; }

}  // namespace New_ProgramModule
