/*
 * Passes edits of the master to the instrument. UpdMM only sends, while UpdFX first writes the
 * value into the effects bytes of the master and then picks a sender by position. Off line neither
 * sends, and UpdMM just answers whether the number is a master parameter.
 */
#include "editing/master_dispatch.h"

#include <algorithm>
#include <optional>

#include "midi/ports/midi_send.h"
#include "midi/transfer/master_addresses.h"
#include "model/master_object.h"
#include "model/setup_parameter_fields.h"

namespace MasterDispatch {

namespace {

namespace fields = setup_parameter_fields;

// The master's EQ and compressor use only some of the positions of the setup's effects layout.
bool isMasterPosition(int p) {
    // Positions 218 to 230 are refused, while those below 189 or above 279 pass.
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
    // The same clamped value is stored and sent, so the two agree.
    const int held = std::clamp(value, field->lowest, field->highest);
    fields::writeEffect(master.DAT_F, 0, p, field->form, held);
    if (!MIDI_Module::OnLine()) return true;
    if (field->address) {
        NRPN_Module::Send_NRPN_MstFX(field->address->first, field->address->second, field->address->third, held);
        return true;
    }
    // Fields with an address of their own have returned above; a position such as 240 falls
    // through to the compressor.
    if (p >= 282) return NRPN_Module::Send_NRPN_MstCERoute(p, held);
    if (p <= 217) return NRPN_Module::Send_NRPN_MstEQ(p, held);
    return NRPN_Module::Send_NRPN_MstCOMP(p, held);
}

}  // namespace MasterDispatch
