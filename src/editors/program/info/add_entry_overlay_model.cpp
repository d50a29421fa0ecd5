/*
 * Holds the list of controllers still free on the current channel and the assignments of the
 * chosen one, and serves both to the grids as captions. Opening the overlay rebuilds the
 * controller list, choosing a row fills the assignment list, and executing hands the description
 * and controller to AddVP. Grid rows count from 1 and vectors from 0, so row 3 stands for
 * AvailCont[2].
 */
#include "editors/program/info/add_entry_overlay_model.h"

#include <algorithm>

#include "editing/layer/modulation_sources.h"
#include "editors/program/info/modulation_editor_model.h"
#include "model/algorithm/modulation_destinations.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/dsp_modulation_tables.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/info_page_holders.h"
#include "platform/dialogs/dialogs.h"

namespace ProgramInfo {

namespace {

// Whether no info page of the current channel's holder uses `controller`; with no holder yet,
// none does.
bool controllerIsFree(int controller) {
    const int channel = editState().CUR_CHANNEL;
    // A channel outside the holder table has no info pages to conflict with, so each controller
    // counts as free.
    if (channel < 0 || channel >= VP_Module::kHolders) return true;
    const auto& holder = parameterState().INFOVP[static_cast<std::size_t>(channel)];
    return !holder || holder->NotAlreadyExist_Cntr_IP(controller);
}

// The assignments of `controller` in the layers of the current channel's program in edit.
void assignmentsOf(int controller, std::vector<int>& destinations, std::vector<int>& layers) {
    // isAssigned is given the index of the last layer, not the count: for a program of four layers
    // that is 3.
    ModToVP_module::isAssigned(controller, currentProgramLayerCount() - 1, destinations, layers);
}

}  // namespace

AddEntryOverlayModel::AddEntryOverlayModel(Widgets::GridModel& cntGrid, Widgets::GridModel& parGrid)
    : OverlayListsModel(kDesignPlace, kParGridPlace.height, cntGrid, parGrid) {
    // Lets the panel trigger the same action as the Add button.
    panel.Execute = [this] { ExecuteMe(); };
}

void AddEntryOverlayModel::CntGrid_Open() { openList(leftGrid_, 40, 160, 70, 3); }

void AddEntryOverlayModel::ParGrid_Open() { openList(parGrid_, 30, 170, 70, 3); }

std::string AddEntryOverlayModel::CntGrid_GetCaption(int row, int column) const {
    // Rows outside the list, including row 0, get an empty caption.
    if (row < 1 || row > static_cast<int>(AvailCont.size())) return {};
    const int controller = AvailCont[static_cast<std::size_t>(row - 1)];
    if (column == 0) return std::to_string(row);
    if (column == 1) return "  " + ModToVP_module::GetMIDIContr(controller);
    if (column == 2) {
        std::vector<int> destinations, layers;
        // The assignments are looked up anew whenever this cell's caption is asked for, so the
        // count follows the program's present state. A controller without assignments shows dashes
        // instead of 0.
        assignmentsOf(controller, destinations, layers);
        return destinations.empty() ? "---" : " " + std::to_string(destinations.size());
    }
    return {};
}

std::string AddEntryOverlayModel::ParGrid_GetCaption(int row, int column) const {
    // ParamNo and LayerNo are parallel lists; the shorter one sets the limit so that neither is
    // read past its end.
    if (row < 1 || row > static_cast<int>(std::min(ParamNo.size(), LayerNo.size()))) return {};
    const std::size_t i = static_cast<std::size_t>(row - 1);
    if (column == 0) return std::to_string(row);
    if (column == 1) return "  " + ModToVP_module::GetModDescriprion(ParamNo[i]);
    // Layers are stored from 0 and shown from 1, so a stored 0 reads "Layer 1".
    if (column == 2) return " Layer " + std::to_string(LayerNo[i] + 1);
    return {};
}

void AddEntryOverlayModel::CntGrid_ValueChanged(int value, int /*column*/) {
    if (value < 1 || value > static_cast<int>(AvailCont.size())) return;
    DisplayPar(AvailCont[static_cast<std::size_t>(value - 1)]);
}

void AddEntryOverlayModel::ShowMe(const std::string& kind, int /*a*/, int /*b*/, int width, int height) {
    panel.Lay(width, height);
    TypeX = kind;
    InitializeMe();
    // The list may have changed since the last opening: a row kept from then could lie past its
    // end or stand for another controller.
    leftGrid_.SetValue(-1, false);
    panel.Open();
}

// Needs a description and a chosen row, checked in that order. If either is missing, a message
// appears and the overlay stays open with its contents, so the user can complete the entry.
void AddEntryOverlayModel::ExecuteMe() {
    if (text.empty()) {
        platform::dialogs().message(kNoDescription);
        return;
    }
    // The -1 that ShowMe sets to clear the choice fails this test, as does a row beyond the list.
    const int value = leftGrid_.GetValue();
    if (value < 1 || value > static_cast<int>(AvailCont.size())) {
        platform::dialogs().message(kNoController);
        return;
    }
    // The overlay closes after the entry is handed over, and does so even when no handler is set.
    if (AddVP) AddVP(text, AvailCont[static_cast<std::size_t>(value - 1)]);
    HideMe();
}

void AddEntryOverlayModel::InitializeMe() {
    AvailCont.clear();
    // Both ends of the range are included, and the controllers end up in ascending order.
    for (int controller = kFirstController; controller <= kLastController; ++controller) {
        if (controllerIsFree(controller)) AvailCont.push_back(controller);
    }
    leftGrid_.setRows(static_cast<int>(AvailCont.size()));
}

void AddEntryOverlayModel::DisplayPar(int controller) {
    // Both lists are emptied together before the lookup, so that no assignments of the controller
    // chosen before remain.
    ParamNo.clear();
    LayerNo.clear();
    assignmentsOf(controller, ParamNo, LayerNo);
    fitParGrid(static_cast<int>(ParamNo.size()));
}

}  // namespace ProgramInfo
