#include "editing/program/commands/stored_program_edit.h"

#include <algorithm>

#include "codec/codec_state.h"
#include "codec/sysex_frame.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/receive_hooks.h"
#include "midi/transfer/spool/organ_addresses.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_summary_view.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/stored_program.h"
#include "model/views/receive_display.h"

// Holds the key to the program in edit's writers (model/core/value_write_keys.h).
class value_writers::StoredProgramCopy {
public:
    static value_write_keys::ProgramInEdit key() { return {}; }
    static value_write_keys::ProgramBlocks blockKey() { return {}; }
};

namespace ObjProgramEditing {

namespace {

constexpr int kSummaryRows = 16;

ZR5ProgClass* editProgram(int channel) {
    if (channel < 0 || channel >= Program_Banks_Module::kEditChannels) return nullptr;
    return editState().ZR5EDIT[static_cast<std::size_t>(channel)].get();
}

// Where an instrument answers, its own sections of the program chosen follow the copy, and its
// common section tells whether the layers copied are the ones it holds.
void awaitInstrument(ZR5ProgClass& edit) {
    if (!codecState().OFF_LINE || MIDI_Module::OnLine()) edit.AwaitInstrumentCommon();
}

// The last layer index the copy carries: 0 for an organ program, else the layer count - 1 (at most
// the last layer a program in edit holds).
platform::Outcome copyToEditProgram(const ObjProgramClass& program, int channel) {
    ZR5ProgClass* edit = editProgram(channel);
    if (!program.OK() || edit == nullptr) return {};
    ReceiveDisplay& display = ReceiveHooks::receiveDisplay();
    // The slots beyond the copied layers keep what an earlier program left, which is not this one's.
    edit->ForgetLayerBlocks();
    edit->CopyFrom_Common(value_writers::StoredProgramCopy::key(), program.Name(), program.GET_Common());
    awaitInstrument(*edit);
    display.Display_Common(channel);
    if (program.QH7on()) {
        edit->CopyFrom_QH7(value_writers::StoredProgramCopy::key(), program.GET_QH7());
        display.Display_QH7(channel);
        platform::Outcome taken = edit->Set_Layer(value_writers::StoredProgramCopy::blockKey(), 0, program.GET_Layer(0));  // see below
        display.Display_Layer(channel, 0);
        return taken;
    }
    const int layers = std::min(program.FUN_Layer_Count(), ObjProgramClass::kMaxLayers);
    // A layer block the program in edit refuses is answered; the other layers are still taken.
    platform::Outcome taken;
    for (int k = 0; k < layers; ++k) {
        taken += edit->Set_Layer(value_writers::StoredProgramCopy::blockKey(), k, program.GET_Layer(k));
        display.Display_Layer(channel, k);
    }
    return taken;
}

}  // namespace

platform::Outcome Mod_Program_Obj(const ObjProgramClass& program, int channel, int /*id*/) {
    return copyToEditProgram(program, channel);
}

platform::Outcome Bring_Program_Obj(const ObjProgramClass& program, int channel, int /*id*/) {
    if (!codecState().OFF_LINE || !program.OK() || editProgram(channel) == nullptr) return {};
    platform::Outcome taken = copyToEditProgram(program, channel);
    LayerSummary::View* summary = changeHub().view<LayerSummary::View>();
    if (summary == nullptr) return taken;
    if (channel != editState().CUR_CHANNEL) return taken;
    const int last = program.QH7on() ? 0 : std::min(program.FUN_Layer_Count(), ObjProgramClass::kMaxLayers) - 1;
    for (int row = 0; row < kSummaryRows; ++row) summary->SetRowVisible(row, row <= last);
    summary->Set_BLayers(last);
    return taken;
}

void PAR_SET_QH7(ObjProgramClass& program, int n, int value, bool send) {
    const int sent = program.PAR_SET_QH7(n, value);
    if (!send) return;
    // A number without an organ address sends nothing, nor does an edit off line; the stored
    // program keeps the edit.
    (void)NRPN_Module::Send_NRPN_QH7(editState().CUR_CHANNEL, n, sent);
}

}  // namespace ObjProgramEditing
