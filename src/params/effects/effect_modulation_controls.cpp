// The controls of the modulation grid: 15 rows by five columns (Box, Parameter, Adjust, Source,
// Depth), the control of row r and column c in cell r + 20c. Every control of a row carries the row in
// `xIndex` and its column code in `Param`. Only the Box column is shown at first, with the range
// -1..-1 (no box); the other cells of a row are shown once the row has a target box, and their ranges
// come from the chain and the chosen parameter.

#include <cstddef>
#include <string>

#include "params/effects/effect_model_tables.h"
#include "params/effects/effects_state.h"
#include "params/control/parameter_domains.h"

namespace New_FXModule {

namespace {

using K = StSVirPRGCont;

constexpr int kQpn = 1111;
constexpr int kCellHeight = 24;

struct ModulationColumn {
    int code;
    int min;
    int max;
    int cntType;
    int valueLabWidth;
    int left;
    int width;
    bool visible;
    int backStyle;
};

constexpr ModulationColumn kColumns[kModulationColumns] = {
    {kBoxColumnCode, -1, -1, K::kValueBox, 180, 10, 201, true, 1},
    {kParameterColumnCode, 0, 2, K::kValueBox, 120, 223, 120, false, 2},
    {kAdjustColumnCode, 0, 2, K::kDragField, 100, 355, 100, false, 2},
    {kSourceColumnCode, 0, 255, K::kValueBox, 120, 467, 120, false, 2},
    {kDepthColumnCode, 0, 2, K::kDragField, 100, 599, 100, false, 2},
};

// Three groups of five rows, 23 apart inside a group (neighbours share a pixel line).
constexpr int kRowTops[kModulationRows] = {22, 45, 68, 91, 114, 141, 164, 187, 210, 233, 261, 284, 307, 330, 353};

// The Box column names the row ("1." to "15."); the other columns have no caption.
std::string captionOf(int column, int row) { return column == 0 ? std::to_string(row + 1) + "." : std::string(); }

StSVirPRGCont& cell(int row, int column) {
    return *effectsState().STSFXM[static_cast<std::size_t>(modulationCell(row, column))];
}

}  // namespace

void buildModulationControls() {
    for (auto& control : effectsState().STSFXM) control = std::make_shared<K>();
    for (int column = 0; column < kModulationColumns; ++column) {
        const ModulationColumn& c = kColumns[column];
        for (int row = 0; row < kModulationRows; ++row) {
            cell(row, column).InitBounds(c.left, kRowTops[row], c.width, kCellHeight, c.visible, c.backStyle);
        }
        for (int row = 0; row < kModulationRows; ++row) {
            cell(row, column).InitParams(row, captionOf(column, row), ParameterDomains::kEffectPanels, c.min, c.max, 0,
                                         0, 0, c.code, kModulationGroup, kQpn);
        }
        for (int row = 0; row < kModulationRows; ++row) {
            cell(row, column).InitApear(c.cntType, c.valueLabWidth, 1, true, true, 0);
        }
    }
}

}  // namespace New_FXModule
