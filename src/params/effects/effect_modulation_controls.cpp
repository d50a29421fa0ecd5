// The controls of the modulation grid: 15 rows by five columns (Box, Parameter, Adjust, Source,
// Depth), the control of row r and column c in cell r + 20c. Every control of a row carries the row in
// `xIndex` and its column code in `Param`. Only the Box column is shown at first, with the range
// -1..-1 (no box); the other cells of a row are shown once the row has a target box, and their ranges
// come from the chain and the chosen parameter. The effect parameter description gives each column its
// code, starting range and look; the rows here hold the grid's geometry.

#include <cstddef>
#include <string>

#include "model/parameters/effect_parameter_description.h"
#include "params/control/control_looks.h"
#include "params/control/init_params_arguments.h"
#include "params/control/parameter_domains.h"
#include "params/effects/effect_model_tables.h"
#include "params/effects/effects_state.h"

namespace New_FXModule {

namespace {

using K = StSVirPRGCont;

using InitParamsArguments::kQpn;
constexpr int kCellHeight = 24;

struct ModulationColumn {
    int valueLabWidth;
    int left;
    int width;
    bool visible;
    int backStyle;
};

constexpr ModulationColumn kColumns[kModulationColumns] = {
    {180, 10, 201, true, 1},
    {120, 223, 120, false, 2},
    {100, 355, 100, false, 2},
    {120, 467, 120, false, 2},
    {100, 599, 100, false, 2},
};

// Three groups of five rows, 23 apart inside a group (neighbours share a pixel line).
constexpr int kRowTops[kModulationRows] = {22, 45, 68, 91, 114, 141, 164, 187, 210, 233, 261, 284, 307, 330, 353};

// The Box column names the row ("1." to "15."); the other columns have no caption.
std::string captionOf(int column, int row) {
    return column == effect_parameters::kBoxColumn ? std::to_string(row + 1) + "." : std::string();
}

StSVirPRGCont& cell(int row, int column) {
    return *effectsState().STSFXM[static_cast<std::size_t>(modulationCell(row, column))];
}

}  // namespace

void buildModulationControls() {
    for (auto& control : effectsState().STSFXM) control = std::make_shared<K>();
    for (int column = 0; column < kModulationColumns; ++column) {
        const ModulationColumn& c = kColumns[column];
        const effect_parameters::ModulationField& field = effect_parameters::kModulationFields[column];
        for (int row = 0; row < kModulationRows; ++row) {
            cell(row, column).InitBounds(c.left, kRowTops[row], c.width, kCellHeight, c.visible, c.backStyle);
        }
        for (int row = 0; row < kModulationRows; ++row) {
            cell(row, column).InitParams(row, captionOf(column, row), ParameterDomains::kEffectPanels,
                                         field.start.min, field.start.max, 0, 0, 0, field.code, kModulationGroup, kQpn);
        }
        for (int row = 0; row < kModulationRows; ++row) {
            cell(row, column).InitApear(ControlLooks::controlKind(field.look), c.valueLabWidth, 1, true, true, 0);
        }
    }
}

}  // namespace New_FXModule
