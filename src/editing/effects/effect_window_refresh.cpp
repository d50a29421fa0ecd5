#include "editing/effects/effect_window_refresh.h"

#include <optional>

#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "params/control/parameter_control.h"
#include "params/effects/effect_model_tables.h"
#include "params/parameter_state.h"
#include "platform/data/array_index.h"

namespace New_FXModule {

namespace {

namespace ep = effect_parameters;

using platform::at;

// The panel of the open window at the place, nullptr when that window is closed.
EffectControlPanel* openEffectPanel(int slot) { return changeHub().view<EffectControlPanel>(slot); }

void repaintOn(int slot, int index) {
    if (EffectControlPanel* panel = openEffectPanel(slot)) panel->Par_SetValueF(index);
}

void showModulationRowCells(EffectControlPanel& panel, int row, bool shown) {
    for (int column = ep::kParameterColumn; column < kModulationColumns; ++column)
        panel.Par_SetVisibleF(modulationCell(row, column), shown);
}

bool inModulationGrid(int row) { return row >= 0 && row < kModulationRows; }

void updateModulationRow(const StSVirPRGCont& control, int row) {
    EffectControlPanel* panel = openEffectPanel(kModulationPanel);
    if (panel == nullptr || !inModulationGrid(row)) return;
    if (control.Param < kBoxColumnCode || control.Param > kDepthColumnCode) return;
    const int column = control.Param - kBoxColumnCode;
    panel->Par_SetValueF(modulationCell(row, column));
    if (column == ep::kParameterColumn && parameterState().MOD_BoxNum[at(row)] >= 0) showModulationRowCells(*panel, row, true);
}

// The store's change of an effect value: its control repainted, and a change of a row's Box shows
// or hides the row's other cells. A row's Adjust and Depth cells take the formats of its Parameter
// themselves when they show. The rack shows the chain in edit: a change of another chain's value
// (the change names its chain code) repaints nothing.
void rackChangeHeard(const Change& change) {
    if (change.channel != editState().Cur_Chain) return;
    if (const StSVirPRGCont* control = rackControl(change.layer, change.parameter))
        FX_Update(*control, change.layer, change.parameter);
}

void panelChangeHeard(const Change& change) {
    if (const StSVirPRGCont* control = panelControl(change.parameter)) FX_Update(*control, 0, change.parameter);
}

void modulationChangeHeard(const Change& change) {
    const int row = change.layer;
    const StSVirPRGCont* control = modulationControl(change.parameter);
    if (control == nullptr || !inModulationGrid(row)) return;
    FX_Update(*control, 0, row);
    if (change.parameter != modulationCell(row, ep::kBoxColumn)) return;
    if (EffectControlPanel* panel = openEffectPanel(kModulationPanel)) showModulationRowCells(*panel, row, change.value >= 0);
}

struct RefreshHeard {
    Subscription rack, panel, modulation;
};

std::optional<RefreshHeard>& refreshHeard() {
    static std::optional<RefreshHeard> heard;
    return heard;
}

}  // namespace

void FX_Update(const StSVirPRGCont& control, int box, int index) {
    switch (control.Group) {
        case kRackGroup:
            if (box >= 0 && box < kRackBoxesUsed) repaintOn(box, index);
            return repaintOn(kFurtherParametersPanel, index);
        case kFunctionGroup: return repaintOn(kFunctionPanel, index);
        case kLfoAsrGroup: return repaintOn(kLfoAsrPanel, index);
        case kModulationGroup: return updateModulationRow(control, index);
        default: return;
    }
}

void InstallEffectRefresh() {
    ChangeHub& hub = changeHub();
    refreshHeard() = RefreshHeard{hub.subscribe({Subject::EffectRack}, rackChangeHeard),
                            hub.subscribe({Subject::EffectPanel}, panelChangeHeard),
                            hub.subscribe({Subject::EffectModulation}, modulationChangeHeard)};
}

void RemoveEffectRefresh() { refreshHeard().reset(); }

}  // namespace New_FXModule
