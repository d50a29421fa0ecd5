// The controls of the effect function panel (FUN 1..4: inputs a and b and the operation) and of the
// LFO/ASR panel (LFO 1 and 2, ASR 1 and 2). They read and edit like the layer's own FUN, LFO and ASR
// parameters: the effect parameter description gives each its cell, caption, range, look and
// `Param` (model/parameters/effect_parameter_description.h); the rows here hold the panels' geometry.

#include <algorithm>
#include <cstddef>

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
constexpr int kPlainBackground = 1;  // the edit colour
constexpr int kPanelBackground = 2;  // tiled from the panel picture

// Where a panel draws the control of a cell.
struct PanelControl {
    int index;
    int valueLabWidth;
    int align;
    bool hasBevel;
    int sliderSize;
    int left;
    int top;
    int width;
    int height;
};

// Function panel, in index order: inputs a (112..115), inputs b (116..119), operations (120..123).
// Column k at Left 126 + 137k, FUN n at Top 39 + 38(n - 1).
constexpr PanelControl kFunctionControls[] = {
    {112, 130, 1, false, 0, 126, 39, 130, 20},
    {113, 130, 1, false, 0, 126, 77, 130, 20},
    {114, 130, 1, false, 0, 126, 115, 130, 20},
    {115, 130, 1, false, 0, 126, 153, 130, 20},
    {116, 130, 1, false, 0, 263, 39, 130, 20},
    {117, 130, 1, false, 0, 263, 77, 130, 20},
    {118, 130, 1, false, 0, 263, 115, 130, 20},
    {119, 130, 1, false, 0, 263, 153, 130, 20},
    {120, 120, 1, false, 0, 400, 39, 130, 20},
    {121, 120, 1, false, 0, 400, 77, 130, 20},
    {122, 120, 1, false, 0, 400, 115, 130, 20},
    {123, 120, 1, false, 0, 400, 153, 130, 20},
};

// LFO/ASR panel, in the order the panel hosts them. LFO 2 is LFO 1 moved down by 107; the ASR 2 row
// is the ASR 1 row 12 pixels lower in height, aligned right.
constexpr PanelControl kLfoAsrControls[] = {
    {4, 120, 1, false, 0, 255, 231, 192, 24},
    {5, 60, 0, true, 100, 91, 171, 70, 77},
    {6, 60, 0, true, 100, 166, 171, 70, 77},
    {7, 50, 1, true, 100, 245, 194, 202, 24},
    {8, 120, 1, false, 0, 245, 171, 202, 24},
    {12, 120, 1, false, 0, 255, 338, 192, 24},
    {13, 60, 0, true, 100, 91, 278, 70, 77},
    {14, 60, 0, true, 100, 166, 278, 70, 77},
    {15, 50, 1, true, 100, 245, 301, 202, 24},
    {16, 120, 1, false, 0, 245, 278, 202, 24},
    {20, 110, 0, true, 0, 78, 23, 110, 32},
    {21, 72, 0, true, 0, 200, 23, 72, 32},
    {22, 55, 0, true, 0, 280, 25, 55, 30},
    {23, 55, 0, true, 0, 341, 25, 55, 30},
    {25, 55, 0, true, 0, 402, 25, 55, 30},
    {28, 110, 1, true, 0, 78, 60, 110, 20},
    {29, 72, 1, true, 0, 200, 60, 72, 20},
    {30, 55, 1, true, 0, 280, 61, 55, 18},
    {31, 55, 1, true, 0, 341, 61, 55, 18},
    {33, 55, 1, true, 0, 402, 61, 55, 18},
};

// Each cell of the panels is a chain parameter's.
template <std::size_t N>
constexpr bool everyCellIsDescribed(const PanelControl (&controls)[N], effect_parameters::Panel panel) {
    for (const PanelControl& c : controls) {
        const int row = effect_parameters::rowOfCell(c.index);
        if (row < 0 || effect_parameters::kChainParameters[static_cast<std::size_t>(row)].panel != panel) return false;
    }
    return true;
}
static_assert(everyCellIsDescribed(kFunctionControls, effect_parameters::Panel::Function));
static_assert(everyCellIsDescribed(kLfoAsrControls, effect_parameters::Panel::LfoAsr));

const effect_parameters::ChainParameter& described(const PanelControl& c) {
    return *effect_parameters::findByCell(c.index);
}

// The cells that get a control: from the first to the last cell of a panel's parameters. The LFO/ASR
// run includes ten that are never set up (9..11, 17..19, 24, 26, 27 and 32): they keep the defaults
// of a new control and no panel hosts them.
struct CellRun {
    int first;
    int last;
};

constexpr CellRun cellsOf(effect_parameters::Panel panel) {
    CellRun run{kPanelCells, -1};
    for (const effect_parameters::ChainParameter& p : effect_parameters::kChainParameters) {
        if (p.panel != panel) continue;
        run.first = std::min(run.first, p.cell());
        run.last = std::max(run.last, p.cell());
    }
    return run;
}

StSVirPRGCont& cell(int index) { return *effectsState().STSFXF[static_cast<std::size_t>(index)]; }

void createControls(CellRun run) {
    for (int index = run.first; index <= run.last; ++index)
        effectsState().STSFXF[static_cast<std::size_t>(index)] = std::make_shared<K>();
}

// Bounds of every control of the panel, then every descriptor, then every appearance: each step
// relies on the one before (the picture, then the domain, range and caption that the look reads).
template <std::size_t N>
void setUpPanel(const PanelControl (&controls)[N], int group, int backStyle) {
    for (const PanelControl& c : controls) {
        cell(c.index).InitBounds(c.left, c.top, c.width, c.height, true, backStyle);
    }
    for (const PanelControl& c : controls) {
        const effect_parameters::ChainParameter& p = described(c);
        const parameter_facts::Range range = effect_parameters::range(p);
        cell(c.index).InitParams(c.index, p.caption, ParameterDomains::kEffectPanels, range.min, range.max, 0, 0, 0,
                                 p.param(), group, kQpn);
    }
    for (const PanelControl& c : controls) {
        const int kind = ControlLooks::controlKind(effect_parameters::look(described(c)));
        cell(c.index).InitApear(kind, c.valueLabWidth, c.align, c.hasBevel, true, c.sliderSize);
    }
}

}  // namespace

void buildFunctionLfoAsrControls() {
    createControls(cellsOf(effect_parameters::Panel::LfoAsr));
    createControls(cellsOf(effect_parameters::Panel::Function));
    setUpPanel(kFunctionControls, kFunctionGroup, kPlainBackground);
    setUpPanel(kLfoAsrControls, kLfoAsrGroup, kPanelBackground);
}

void InitializeSTSFXF() {
    buildFunctionLfoAsrControls();
    buildModulationControls();
}

}  // namespace New_FXModule
