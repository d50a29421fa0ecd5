// The rows of the algorithm panel and the function panel.

#include "params/tables/descriptions/described_layer_rows.h"
#include "params/tables/layer/layer_parameter_rows.h"

namespace New_ProgramModule {

namespace {

using namespace ProgramTables;
using layer_parameters::kAnyAlgorithmId;
using layer_parameters::kLayerOrNone;

// Lays out the algorithm fields and the 3 by 4 function grid as constant rows, which
// layerAlgorithmRows exposes without copying. In the grid, Left is 126 + 137 x column and Top is
// 39 + 38 x row: element 118 is 6 past 112, so column 1, row 2, at Left 263 and Top 115. The
// numbers 112 to 123 are all taken and the envelope control grid starts at 124, so another
// function row can't simply continue the sequence.
constexpr auto kAlgorithmRows = described(std::to_array<DescriptorRow>({
    // "ALGORITHM"
    {300, "Alg ID", kAnyAlgorithmId.min, kAnyAlgorithmId.max, kLook, 123, 9, 60, 22, 60, 1, true, false, 160, 0, 301, true, 0, 300, 0},
    {301, "Alt Input", kLayerOrNone.min, kLayerOrNone.max, kLook, 193, 9, 127, 22, 80, 1, false, true, 0, 0, 301, true, 0, 301, 0},
    // "FUNCTIONS": element 112 + 4 x column + row; columns input a, input b, function; rows FUN 1 to 4
    {112, "", kMin, kMax, kLook, 126, 39, 130, 20, 130, 1, false, true, 0, 0, 351, true, 0, 112, 36},
    {113, "", kMin, kMax, kLook, 126, 77, 130, 20, 130, 1, false, true, 0, 0, 351, true, 0, 113, 0},
    {114, "", kMin, kMax, kLook, 126, 115, 130, 20, 130, 1, false, true, 0, 0, 351, true, 0, 114, 0},
    {115, "", kMin, kMax, kLook, 126, 153, 130, 20, 130, 1, false, true, 0, 0, 351, true, 0, 115, 0},
    {116, "", kMin, kMax, kLook, 263, 39, 130, 20, 130, 1, false, true, 0, 0, 351, true, 0, 116, 37},
    {117, "", kMin, kMax, kLook, 263, 77, 130, 20, 130, 1, false, true, 0, 0, 351, true, 0, 117, 0},
    {118, "", kMin, kMax, kLook, 263, 115, 130, 20, 130, 1, false, true, 0, 0, 351, true, 0, 118, 0},
    {119, "", kMin, kMax, kLook, 263, 153, 130, 20, 130, 1, false, true, 0, 0, 351, true, 0, 119, 0},
    {120, "", kMin, kMax, kLook, 400, 39, 130, 20, 120, 1, false, true, 0, 0, 351, true, 0, 120, 39},
    {121, "", kMin, kMax, kLook, 400, 77, 130, 20, 120, 1, false, true, 0, 0, 351, true, 0, 121, 0},
    {122, "", kMin, kMax, kLook, 400, 115, 130, 20, 120, 1, false, true, 0, 0, 351, true, 0, 122, 0},
    {123, "", kMin, kMax, kLook, 400, 153, 130, 20, 120, 1, false, true, 0, 0, 351, true, 0, 123, 0},
}));

}  // namespace

// Returns a view of static data, valid for the whole run. The table starts with 300 and 301 and
// then drops to 112, so search it by element number and don't assume ascending order.
std::span<const DescriptorRow> layerAlgorithmRows() { return kAlgorithmRows; }

}  // namespace New_ProgramModule
