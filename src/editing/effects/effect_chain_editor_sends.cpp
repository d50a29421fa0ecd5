#include "editing/effects/effect_chain_editor_sends.h"

#include "editing/effects/effect_modulation_editing.h"
#include "editing/effects/stored_chain_in_edit.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/command_messages.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "midi/protocol/exchange/windows/effect_transfer_dialog.h"
#include "model/core/change_hub.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/edit_state.h"
#include "model/parameters/effect_chain_addresses.h"

namespace FX_Module {

bool& FXCHANGED() {
    static bool changed = false;
    return changed;
}

}  // namespace FX_Module

namespace EffectChainEditorSends {

namespace {

bool isBox(int box) { return box >= 0 && box < FXChainClass::kBoxes; }

}  // namespace

bool IsChainInEdit(int chain) { return chain >= 0 && chain <= EffectChainAddresses::kLastProgramSlot; }

void EnterBoxEditing(int chain) {
    if (IsChainInEdit(chain)) Master_Module::COM_FXBOXenter(chain);
}

void LeaveBoxEditing(int chain) {
    if (IsChainInEdit(chain)) Master_Module::COM_FXBOXleave(chain);
}

void SendBoxState(int chain, int box, bool on) {
    if (!IsChainInEdit(chain) || !isBox(box) || !MIDI_Module::OnLine()) return;
    if (on) {
        Master_Module::COM_FXBOXunbypass(chain, box);
    } else {
        Master_Module::COM_FXBOXbypass(chain, box);
    }
}

bool TransferRunsBoxOperation() {
    const EffectTransfer::RecFX* dialog = changeHub().view<EffectTransfer::RecFX>();
    return dialog != nullptr && dialog->FlagX >= EffectTransfer::kCopyBox;
}

void RequestBox(int box) {
    // Off line nothing answers, and the chain in edit already holds its boxes.
    if (!MIDI_Module::OnLine()) return;
    if (!isBox(box) || !IsChainInEdit(editState().Cur_Chain) || TransferRunsBoxOperation()) return;
    // The frame sent matters only to a transaction that may send it again; this request has none.
    (void)DumpReq_Module::ASK_FX_CHAINBOX(0, editState().CUR_CHANNEL, box, editState().Cur_Chain);
}

void RequestChain() {
    // Off line nothing answers: the editor is shown the chain in edit it holds, which the opener
    // took from the store and edits have changed since. A box transfer that runs keeps its own way
    // (the dialog's window is attached from start-up; only a running transfer is RecFX).
    if (!MIDI_Module::OnLine() && changeHub().view<EffectTransfer::RecFX>() == nullptr) {
        StoredChainInEdit::ShowChainInEdit();
        return;
    }
    New_FXModule::RequestChainBaseAgain();
}

}  // namespace EffectChainEditorSends
