/*
 * Holds the window's state in plain fields and calls Refresh on the view after a change, so the
 * window only has to copy those fields. A chosen row goes to the layer parameter's descriptor and
 * then to the usage search, which runs only while the usage panel is shown. The channel is read
 * from the shared edit state at each call, whereas the layer is the one ShowMe stored.
 */
#include "editors/program/algorithm/algorithm_bank_model.h"

#include <cstddef>

#include "codec/object_kinds.h"
#include "editing/core/instrument/instrument_sends.h"
#include "editing/core/instrument_link.h"
#include "editing/core/section_requests.h"
#include "editing/core/state/edit_context.h"
#include "editors/program/algorithm/algorithm_menus.h"
#include "editors/program/algorithm/layer_algorithm_id.h"
#include "model/core/string_collection.h"
#include "model/objects/edit_state.h"
#include "model/parameters/layer_parameter_description.h"
#include "params/control/parameter_control.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"

namespace AlgorithmBank {

namespace {

std::size_t cell(int n) { return static_cast<std::size_t>(n); }

}  // namespace

std::string Title(int layer) { return "Algorithm Bank (Layer " + std::to_string(layer + 1) + ")"; }

void OpenMenu(MenuButton button, int layer, int x, int y) {
    const int channel = editState().CUR_CHANNEL;
    if (button == MenuButton::File) {
        Alg_Menu_Module::PopAlgFile(channel, layer, x, y);
    } else {
        Alg_Menu_Module::PopAlgMidi(channel, layer, x, y);
    }
}

void Model::ShowMe(int layer) {
    C_Layer = layer;
    view_.Refresh();
}

// Rows outside 1 to kListedLastId change nothing. The id is kept in cur_Obj even when the usage
// panel is hidden, so that opening the panel later lists the users of this choice.
void Model::Alg_Grid_ValueChanged(int row) {
    if (row < 1 || row > ObjectKinds::kListedLastId) return;
    cur_Obj = row;
    // The descriptor drops an id outside its range; off line it only stores the value.
    if (StSVirPRGCont* control = New_ProgramModule::layerControl(layer_parameters::kAlgId)) {
        control->PutValue(editState().CUR_CHANNEL, C_Layer, row);
    }
    DisplayUsage(row);
}

// The first press takes the width from 323 to 760, the second from 760 to 380, the third back to
// 760. The final Refresh is needed because hiding the panel skips DisplayUsage.
void Model::ButU_Click() {
    Usage = !Usage;
    if (Usage) {
        if (width < kUsageWidth) width = kUsageWidth;
        // Before any choice the panel lists the users of the window's own layer's algorithm.
        DisplayUsage(cur_Obj != 0 ? cur_Obj : AlgorithmWindows::LayerAlgorithmId(editState().CUR_CHANNEL, C_Layer));
    } else if (width == kUsageWidth) {
        width = kNarrowedWidth;
    }
    view_.Refresh();
}

void Model::DisplayUsage(int id) {
    if (!Usage || id < 1) return;
    // Recorded only once a search really runs, so "Refresh" repeats the list on show; at its
    // initial 0 the check above returns.
    LastChecked = id;
    STCollection list;
    Property_Module::FindAlgInPrograms(id, list, bar_);
    std::string text;
    for (int i = 0; i < list.Count; ++i) text += list.Item[cell(i)] + editState().NL;
    usageText = text;
    view_.Refresh();
}

void Model::Event_Activate() {
    InstrumentSends::SendFullAddressNext();
    if (InstrumentLink::OnLine()) (void)SectionRequests::AskAlgorithm(0, editState().CUR_CHANNEL, C_Layer);
    Win_Manage_Module::setEditContext(Win_Manage_Module::kContextAlgorithmWindows);
}

}  // namespace AlgorithmBank
