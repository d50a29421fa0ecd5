#include "editing/program/program_global_rows.h"

#include <array>
#include <cstddef>

#include "model/change_hub.h"
#include "model/edit_state.h"
#include "model/program_in_edit.h"

namespace New_ProgramModule {

namespace {

// Program-common numbers of the rows: function 2 (function, input a, input b), function 4, ASR 2,
// LFO 2.
constexpr std::array<int, 16> kCommonRows{67, 68, 69, 77, 78, 79, 61, 62, 63, 64, 65, 71, 72, 73, 74, 75};
// Per-layer numbers of the rows: ASR 2, LFO 2, then function 2 and function 4 (a, b, function).
constexpr std::array<int, 16> kLayerRows{91, 92, 93, 94, 95, 101, 102, 103, 104, 105, 113, 117, 121, 115, 119, 123};
constexpr std::array<GlobalRowsPanel, 3> kPanels{GlobalRowsPanel::LRC_Fun, GlobalRowsPanel::LRC_LFO2,
                                                 GlobalRowsPanel::LRC_ASRP};

constexpr int kFunction2Label = 1;
constexpr int kFunction4Label = 3;

void showCaptions(GlobalRowsView& view, bool global) {
    view.SetAsr2AltCol(global);
    view.SetGLASRVisible(global);
    view.SetASRCap2Visible(!global);
    view.SetGLLFOVisible(global);
}

void labelFunctions(GlobalRowsView& view, bool global) {
    const std::uint32_t colour = global ? kGlobalRowColour : kLayerRowColour;
    view.SetFunctionLabel(kFunction2Label, global ? "GLB FUN 2" : "FUNCTION 2", colour);
    view.SetFunctionLabel(kFunction4Label, global ? "GLB FUN 4" : "FUNCTION 4", colour);
}

void showValues(GlobalRowsView& view, bool global) {
    if (global) {
        for (const int n : kCommonRows) view.Par_SetValueC(n);
    } else {
        for (const int n : kLayerRows) view.Par_SetValueL(n);
    }
}

// Both windows draw every row's value from the set the switch selects; the organ editor shows the
// function 2 row as well, so that it never keeps the values of the other set.
void setRows(GlobalRowsView& view, bool initializePanels) {
    const bool global = CurrentGlobalsON();
    showCaptions(view, global);
    if (initializePanels) {
        for (const GlobalRowsPanel panel : kPanels) {
            if (global) {
                view.InitializeC(panel);
            } else {
                view.InitializeL(panel);
            }
        }
    }
    labelFunctions(view, global);
    showValues(view, global);
    view.PaintAsr2();
}

}  // namespace

bool CurrentGlobalsON() {
    const EditState& state = editState();
    const int channel = state.CUR_CHANNEL;
    if (channel < 0 || static_cast<std::size_t>(channel) >= state.ZR5EDIT.size()) return false;
    const auto& program = state.ZR5EDIT[static_cast<std::size_t>(channel)];
    return program != nullptr && program->GlobalsON;
}

void PRGGLB_SET_L() {
    if (auto* rows = changeHub().view<LayerPageRows>()) setRows(*rows, true);
}

void PRGGLB_SET_K() {
    if (auto* rows = changeHub().view<OrganEditorRows>()) setRows(*rows, false);
}

}  // namespace New_ProgramModule
