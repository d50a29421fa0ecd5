#include "editing/effects/effect_modulation_editing.h"

#include <algorithm>
#include <string>
#include <vector>

#include "editing/core/state/editing_state.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "midi/protocol/exchange/receive_dispatcher.h"
#include "midi/protocol/inbound/receive_declarations.h"
#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "model/objects/chains_in_edit/effect_chain_slots.h"
#include "model/parameters/effect_parameter_description.h"
#include "model/parameters/parameter_store.h"
#include "model/views/transfer_window_views.h"
#include "params/control/parameter_control.h"
#include "params/effects/effect_model_tables.h"
#include "params/effects/effect_domain_values.h"
#include "params/effects/fx_definitions.h"
#include "params/parameter_state.h"
#include "platform/data/array_index.h"
#include "platform/dialogs/dialogs.h"

namespace New_FXModule {

namespace {

using effect_parameters::kAdjustColumn;
using effect_parameters::kDepthColumn;
using effect_parameters::kParameterColumn;

using platform::at;

bool validRow(int row) { return row >= 0 && row < kModulationRows; }

parameter_store::Key rowKey(int row, int column) { return ModulationKey(editState().Cur_Chain, row, column); }

// A field the row takes after its box or parameter changed goes the edit path at the lowest value
// of the field's range in the store, which follows the row's new box or parameter.
void resetField(int row, int column) {
    const std::optional<parameter_facts::Range> range = parameter_store::parameterStore().range(rowKey(row, column));
    if (!range) return;
    (void)parameter_store::parameterStore().set(rowKey(row, column), range->min, parameter_store::Fit::Hold);
}

// The Adjust or Depth cell of a row with a box: its range is the one the row's parameter gives it,
// its value that range's minimum. The open modulation window takes the range and formats of the
// new parameter into the cell from the store's announcement of the row's parameter.
void resetModulationAmount(int row, int column) {
    if (!validRow(row) || parameterState().MOD_BoxNum[at(row)] < 0 || !editState().chainInEdit()) return;
    resetField(row, column);
}

}  // namespace

void MOD_ChangeBox(int row, int box) {
    const FXChainClass* chain = editState().chainInEdit();
    if (!validRow(row) || !chain || box < -1 || box >= FXChainClass::kBoxes) return;
    const auto r = at(row);
    parameterState().MOD_BoxNum[r] = box;
    if (box < 0) {
        parameterState().MOD_BoxFXID[r] = 0;
    } else {
        parameterState().MOD_BoxFXID[r] = chain->FXAlg[at(box)];
        resetField(row, kParameterColumn);  // the store's range is the box's parameters
    }
    MOD_ChangeParamA(row);
    MOD_ChangeParamD(row);
    RequestChainBaseAgain();
}

int TakeRowTarget(int row) {
    if (!validRow(row)) return -1;
    const FXChainClass* chain = editState().chainInEdit();
    int box = chain != nullptr ? chain->ModExists[at(row)] : -1;
    if (box < 0 || box >= chain->NoOfBoxes() || box >= FXChainClass::kBoxes) box = -1;
    parameterState().MOD_BoxNum[at(row)] = box;
    parameterState().MOD_BoxFXID[at(row)] = box < 0 ? 0 : chain->FXAlg[at(box)];
    return box;
}

void MOD_ChangeParamA(int row) { resetModulationAmount(row, kAdjustColumn); }

void MOD_ChangeParamD(int row) { resetModulationAmount(row, kDepthColumn); }

std::optional<int> MOD_PopFXBoxes(int count) {
    std::vector<platform::MenuItem> items{{"NONE", -1}};
    if (const FXChainClass* chain = editState().chainInEdit()) {
        const int last = std::min(count, FXChainClass::kBoxes - 1);
        for (int i = 0; i <= last; ++i) {
            items.push_back({"Box " + std::to_string(i + 1) + ":  " + chain->FXBOXNAME[at(i)], i});
        }
    }
    return platform::dialogs().popupMenu(items);
}

std::optional<int> MOD_PopFXParam(int fxid, int count) {
    std::vector<platform::MenuItem> items;
    for (int i = 0; i <= count; ++i) {
        const auto record = FX_Module::parameterRecord(fxid, i);
        items.push_back({record ? record->name : std::string(), i});
    }
    return platform::dialogs().popupMenu(items);
}

void FX_Par_MouseUp(int, int, int, int) {}

void FX_RightClick(int, int, int) {}

void RequestChainBaseAgain() {
    if (takenByOne(&TransferWindowViews::RecFX_ShowMe, 0, 0, 0)) return;
    if (!editState().offline) return;
    FIFOClass* fifo = transport().FIFO.get();
    if (fifo && !fifo->AwaitingReply()) {
        fifo->StartRec(RequestTransaction::kEditChainBase, 0, 0, nullptr, nullptr, nullptr);
        editingState().requestWaits = true;
    } else {
        // Another transaction waits for its own reply; the base is asked for beside it.
        DumpReq_Module::ASK_FX_CHAIN(0, editState().CUR_CHANNEL, editState().Cur_Chain);
    }
}

void ChainBaseArrived() {
    if (!editingState().requestWaits) return;
    editingState().requestWaits = false;
    FIFOClass* fifo = transport().FIFO.get();
    if (fifo && fifo->RecType == RequestTransaction::kEditChainBase && fifo->AwaitingReply()) fifo->CloseMe();
}


}  // namespace New_FXModule
