/*
 * Checks what the effect windows ask before passing it on: both sends issue nothing once a check
 * fails, while EndChainReRead acts on the local dialog alone.
 */
#include "editing/effects/effect_window_sends.h"

#include "codec/object_kinds.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/command_messages.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "midi/protocol/exchange/windows/effect_transfer_dialog.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"

namespace EffectWindowSends {

namespace {

constexpr int kLastChainInEdit = 34;  // 0..31 a layer's chain, 32..34 the program's

bool isChainInEdit(int chain) { return chain >= 0 && chain <= kLastChainInEdit; }

}  // namespace

void RequestChainInEdit() {
    const int chain = editState().Cur_Chain;
    if (!MIDI_Module::OnLine() || !isChainInEdit(chain)) return;
    (void)DumpReq_Module::ASK_FX_CHAIN(0, editState().CUR_CHANNEL, chain);
}

void EndChainReRead() {
    // No dialog may be attached, so the pointer is tested before FlagX is read.
    if (auto* dialog = changeHub().view<EffectTransfer::RecFX>(); dialog && dialog->FlagX == 0) dialog->Close();
}

bool SendBoxPreset(int chain, int box, int id) {
    // Chains and boxes count from 0 but ids from 1: box 0 passes, id 0 is refused.
    if (!MIDI_Module::OnLine() || !isChainInEdit(chain) || box < 0 || box > (ObjectKinds::kEffectBoxes - 1) || id < 1 || id > ObjectKinds::kListedLastId) {
        return false;
    }
    Master_Module::COM_FXBOXChange(chain, box, id);
    // True says the command was issued; no answer is looked at.
    return true;
}

}  // namespace EffectWindowSends
