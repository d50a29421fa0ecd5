/*
 * Carries a master edit through storing, announcing and sending, in that order, so a listener that
 * reads the value finds the new one. Common and MIDI values are clamped into MST_PAR and go out
 * through UpdMM; effects values are stored by the master object and go out by the panel of their
 * row.
 */
#include "editing/setup/master_dispatch.h"

#include "codec/sysex_frame.h"
#include "editing/setup/master_page_handlers.h"

#include <algorithm>
#include <cstddef>

#include "midi/ports/midi_send.h"
#include "midi/transfer/edit_buffer_sends.h"
#include "midi/transfer/master_addresses.h"
#include "model/change_hub.h"
#include "model/edit_state.h"
#include "model/master_object.h"
#include "model/master_parameter_description.h"
#include "model/setup_effect_description.h"
#include "params/parameter_state.h"

namespace MasterDispatch {

namespace {

namespace fx = setup_effects;

// Sends a stored effects value by the panel of its row.
bool sendEffect(const MasterClass& master, const fx::RowAtPosition& at, int position, int value) {
    // The EQ and compressor pass on their sender's answer; the other panels answer true whatever
    // was sent, as the value is already stored.
    switch (at.row->panel) {
        case fx::Panel::Eq: return NRPN_Module::Send_NRPN_MstEQ(position, value);
        case fx::Panel::Compressor: return NRPN_Module::Send_NRPN_MstCOMP(position, value);
        case fx::Panel::EqBar:
            if (NRPN_Module::Send_NRPN_MstCERoute(position, value)) return true;
            // The routing "Mode" has no parameter address: the master in edit goes as its effects section.
            if (editState().ZR5MASTER == &master) (void)Sent_Module::Send_Edit_MasterFX({}, DumpFrame::kStatusEdit, false);
            return true;
        default: {
            const parameter_facts::Address a = fx::addressOf(*at.row, at.channel);
            NRPN_Module::Send_NRPN_MstFX(a.s, a.i, a.p, value);
            return true;
        }
    }
}

}  // namespace

bool ApplyMasterValue(int parameter, int value) {
    const master_parameters::MasterParameter* row = master_parameters::find(parameter);
    if (row == nullptr) return false;
    // A value outside the range is pulled to its nearest end, not refused: with a range of 0..127,
    // 200 is held, announced and sent as 127.
    const int held = std::clamp(value, row->range.min, row->range.max);
    parameterState().MST_PAR[static_cast<std::size_t>(parameter)] = held;
    changeHub().notify({Subject::MasterValue, kAny, kAny, parameter, held});
    const bool sent = UpdMM(parameter, held);
    // Runs whatever the send answered, since the held value has changed either way.
    New_MasterModule::MST_Update(parameter);
    return sent;
}

bool ApplyMasterEffectValue(MasterClass& master, int position, int value) {
    const std::optional<int> stored = master.StoreEffectValue(position, value);
    // A refused value ends here, before anything is announced or sent.
    if (!stored) return false;
    changeHub().notify({Subject::MasterEffectValue, kAny, kAny, position, *stored});
    if (!MIDI_Module::OnLine()) return true;
    return sendEffect(master, fx::rowAtPosition(position), position, *stored);
}

bool UpdMM(int parameter, int value) {
    // With nothing to send, the answer rests on the number alone.
    if (!MIDI_Module::OnLine()) return NRPN_Module::IsMstParameter(parameter);
    // The common sender is tried only when the MIDI sender answers false.
    if (NRPN_Module::Send_NRPN_MstMIDI(parameter, value)) return true;
    return NRPN_Module::Send_NRPN_MstComm(parameter, value);
}

bool UpdFX(MasterClass& master, int parameter, int value) { return ApplyMasterEffectValue(master, parameter, value); }

}  // namespace MasterDispatch
