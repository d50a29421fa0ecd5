#include "editing/setup/master_dispatch.h"

#include <algorithm>
#include <optional>

#include "midi/ports/midi_send.h"
#include "midi/transfer/edit_buffer_sends.h"
#include "midi/transfer/master_addresses.h"
#include "model/edit_state.h"
#include "model/master_object.h"
#include "model/setup_parameter_fields.h"

namespace MasterDispatch {

namespace {

namespace fields = setup_parameter_fields;

constexpr int kDataOp = 1;

// The master's EQ and compressor use only some of the positions of the setup's effects layout.
bool isMasterPosition(int p) {
    const bool eq = p >= 189 && p <= 217;
    const bool compressor = p >= 231 && p <= 279;
    return (p < 189 || p > 279) || eq || compressor;
}

}  // namespace

bool UpdMM(int parameter, int value) {
    if (!MIDI_Module::OnLine()) return NRPN_Module::IsMstParameter(parameter);
    if (NRPN_Module::Send_NRPN_MstMIDI(parameter, value)) return true;
    return NRPN_Module::Send_NRPN_MstComm(parameter, value);
}

bool UpdFX(MasterClass& master, int p, int value) {
    const std::optional<fields::EffectField> field = fields::effectField(p);
    if (!field || !isMasterPosition(p)) return false;
    if (master.DAT_F.size() < MasterClass::kEffectsBlockNeeded) return false;
    const int held = std::clamp(value, field->lowest, field->highest);
    fields::writeEffect(master.DAT_F, 0, p, field->form, held);
    if (!MIDI_Module::OnLine()) return true;
    if (field->address) {
        NRPN_Module::Send_NRPN_MstFX(field->address->first, field->address->second, field->address->third, held);
        return true;
    }
    if (p >= 282) {
        // The routing "Mode" has no parameter address: the master in edit goes as its effects section.
        if (NRPN_Module::Send_NRPN_MstCERoute(p, held)) return true;
        if (editState().ZR5MASTER == &master) (void)Sent_Module::Send_Edit_MasterFX({}, kDataOp, false);
        return true;
    }
    if (p <= 217) return NRPN_Module::Send_NRPN_MstEQ(p, held);
    return NRPN_Module::Send_NRPN_MstCOMP(p, held);
}

}  // namespace MasterDispatch
