// The rows of the organ-mode layout: where the organ editor shows the program-common and layer rows
// that it shares with the program common page and the layer page, and the panel codes that route
// their redraws to its panels. Columns of a row: element, caption, Min, Max, kind, Left, Top, width,
// Height, ValueLabWidth, Align, HasBevel, HasCaption, SliderSize, Domain, panel code, Visible,
// BackStyle, xIndex, Param.

#include "model/parameters/organ_parameter_description.h"
#include "params/tables/descriptions/described_common_rows.h"
#include "params/tables/descriptions/described_layer_rows.h"
#include "params/tables/pages/program_layouts.h"

namespace New_ProgramModule {

namespace {

using namespace ProgramTables;
using layer_parameters::kOrganUpperXPose;
using program_common_parameters::kOrganBendDownCaption;
using program_common_parameters::kOrganBendUpCaption;
using program_common_parameters::kOrganOutPanModeCaption;
using organ_parameters::kUpperKeymapCaption;
using organ_parameters::kUpperXPoseCaption;

constexpr auto kCommonRows = describedCommon(std::to_array<DescriptorRow>({
    // output, in the drawbar panel
    {55, kName, kMin, kMax, kLook, 27, 38, 60, 80, 40, 1, true, true, 140, 0, 113, true, 0, 55, 0},
    {57, kOrganOutPanModeCaption, kMin, kMax, kLook, 40, 130, 106, 35, 100, 0, false, true, 0, 0, 113, true, 0, 57, 0},
    {58, kName, kMin, kMax, kLook, 93, 38, 60, 80, 40, 1, true, true, 140, 0, 113, true, 0, 58, 0},
    // bend ranges and the Globals switch, in the tone-wheel panel
    {37, kOrganBendUpCaption, kMin, kMax, kLook, 163, 147, 160, 17, 70, 1, true, true, 50, 1, 111, true, 0, 37, 0},
    {53, kOrganBendDownCaption, kMin, kMax, kLook, 163, 171, 160, 17, 70, 1, true, true, 140, 1, 111, true, 0, 53, 0},
    {100, kName, kMin, kMax, kLook, 185, 8, 75, 17, 120, 1, false, true, 0, 1, 101, true, 0, 100, 0},
}));

constexpr auto kLayerRows = described(std::to_array<DescriptorRow>({
    // key map and transposition, in the tone-wheel panel
    {0, kUpperKeymapCaption, kMin, kMax, kLook, 16, 31, 307, 24, 170, 1, false, true, 0, 0, 254, true, 0, 0, 0},
    {2, kUpperXPoseCaption, kOrganUpperXPose.min, kOrganUpperXPose.max, kLook, 16, 170, 123, 24, 50, 1, true, true, 140, 0, 254, true, 0, 2, 0},
    // pedals, in the miscellaneous panel
    {22, kName, kMin, kMax, kLook, 494, 60, 79, 14, 120, 1, false, true, 0, 0, 251, true, 0, 22, 0},
    {23, kName, kMin, kMax, kLook, 494, 88, 79, 14, 120, 1, false, true, 0, 0, 251, true, 0, 23, 0},
    // level, pitch and amplitude modulation, in the "Pitch and Amp" panel
    {76, "", kMin, kMax, kDrag, 421, 27, 62, 20, 50, 1, true, true, 140, 0, 252, true, 0, 76, 0},
    {210, "Key Track", kMin, kMax, kLook, 332, 52, 151, 24, 90, 1, true, true, 140, 0, 252, true, 0, 210, 0},
    {211, "Vel Track", kMin, kMax, kLook, 495, 52, 103, 24, 50, 1, true, true, 140, 0, 252, true, 0, 211, 0},
    {212, "Source 1", kMin, kMax, kLook, 332, 81, 185, 24, 100, 1, false, true, 0, 0, 252, true, 0, 212, 0},
    {213, "Depth", kMin, kMax, kLook, 332, 106, 127, 24, 55, 1, true, true, 140, 0, 252, true, 0, 213, 0},
    {214, "Depth Ctl", kMin, kMax, kLook, 332, 156, 185, 24, 100, 1, false, true, 0, 0, 252, true, 0, 214, 0},
    {215, "Min Depth", kMin, kMax, kLook, 332, 181, 111, 24, 50, 1, true, true, 140, 0, 252, true, 0, 215, 0},
    {216, "Max Depth", kMin, kMax, kLook, 468, 181, 130, 24, 50, 1, true, true, 140, 0, 252, true, 0, 216, 0},
    {217, "Source 2", kMin, kMax, kLook, 332, 131, 185, 24, 100, 1, false, true, 0, 0, 252, true, 0, 217, 0},
    {218, "", kMin, kMax, kLook, 85, 27, 53, 20, 50, 1, true, true, 140, 0, 252, true, 0, 218, 0},
    {219, "Fine", kMin, kMax, kLook, 144, 27, 76, 20, 50, 1, true, true, 140, 0, 252, true, 0, 219, 0},
    {220, "Key Track", kMin, kMax, kLook, 22, 52, 151, 24, 90, 1, true, true, 140, 0, 252, true, 0, 220, 0},
    {221, "Vel Track", kMin, kMax, kLook, 189, 52, 105, 24, 50, 1, true, true, 140, 0, 252, true, 0, 221, 0},
    {222, "Source 1", kMin, kMax, kLook, 22, 81, 185, 24, 100, 1, false, true, 0, 0, 252, true, 0, 222, 0},
    {223, "Depth", kMin, kMax, kLook, 22, 106, 127, 24, 55, 1, true, true, 140, 0, 252, true, 0, 223, 0},
    {224, "Depth Ctl", kMin, kMax, kLook, 22, 156, 185, 24, 100, 1, false, true, 0, 0, 252, true, 0, 224, 0},
    {225, "Min Depth", kMin, kMax, kLook, 22, 181, 111, 24, 50, 1, true, true, 140, 0, 252, true, 0, 225, 0},
    {226, "Max Depth", kMin, kMax, kLook, 161, 181, 130, 24, 50, 1, true, true, 140, 0, 252, true, 0, 226, 0},
    {227, "Source 2", kMin, kMax, kLook, 22, 131, 185, 24, 100, 1, false, true, 0, 0, 252, true, 0, 227, 0},
    {228, "Hz", kMin, kMax, kLook, 226, 27, 78, 20, 55, 1, true, true, 140, 0, 252, true, 0, 228, 0},
}));

constexpr bool kCommon = true;
constexpr bool kLayer = false;

constexpr CodeStore kCodes[] = {
    // program FX routing
    {kCommon, 84, 121}, {kCommon, 86, 121}, {kCommon, 87, 121}, {kCommon, 90, 121}, {kCommon, 91, 121},
    {kCommon, 96, 121}, {kCommon, 108, 121}, {kCommon, 176, 121}, {kCommon, 177, 121}, {kCommon, 83, 121},
    {kCommon, 95, 121}, {kCommon, 107, 121}, {kCommon, 186, 121}, {kCommon, 187, 121},
    // program-global LFO, function rows and ASR
    {kCommon, 72, 123}, {kCommon, 73, 123}, {kCommon, 71, 123}, {kCommon, 75, 123}, {kCommon, 74, 123},
    {kCommon, 68, 119}, {kCommon, 78, 119}, {kCommon, 69, 119}, {kCommon, 79, 119}, {kCommon, 67, 119},
    {kCommon, 77, 119}, {kCommon, 61, 115}, {kCommon, 62, 115}, {kCommon, 63, 116}, {kCommon, 64, 116},
    {kCommon, 65, 116},
    // layer function rows, ASRs and LFOs
    {kLayer, 112, 349}, {kLayer, 113, 349}, {kLayer, 114, 349}, {kLayer, 115, 349}, {kLayer, 116, 349},
    {kLayer, 117, 349}, {kLayer, 118, 349}, {kLayer, 119, 349}, {kLayer, 120, 349}, {kLayer, 121, 349},
    {kLayer, 122, 349}, {kLayer, 123, 349}, {kLayer, 86, 311}, {kLayer, 87, 311}, {kLayer, 88, 313},
    {kLayer, 89, 313}, {kLayer, 90, 313}, {kLayer, 91, 311}, {kLayer, 92, 311}, {kLayer, 93, 315},
    {kLayer, 94, 315}, {kLayer, 95, 315}, {kLayer, 96, 357}, {kLayer, 97, 357}, {kLayer, 98, 357},
    {kLayer, 99, 357}, {kLayer, 100, 357}, {kLayer, 101, 361}, {kLayer, 102, 361}, {kLayer, 103, 361},
    {kLayer, 104, 361}, {kLayer, 105, 361},
};

}  // namespace

std::span<const DescriptorRow> organLayoutCommonRows() { return kCommonRows; }
std::span<const DescriptorRow> organLayoutLayerRows() { return kLayerRows; }
std::span<const CodeStore> organLayoutCodes() { return kCodes; }

}  // namespace New_ProgramModule
