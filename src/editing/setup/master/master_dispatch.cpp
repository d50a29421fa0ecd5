#include "editing/setup/master/master_dispatch.h"

#include <algorithm>
#include <optional>

#include "codec/sysex_frame.h"
#include "midi/ports/midi_send.h"
#include "midi/transfer/addresses/master_addresses.h"
#include "midi/transfer/spool/edit_buffer_sends.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/parameters/domain_binding.h"
#include "model/setup/setup_effect_description.h"
#include "model/setup_fields/master_object.h"
#include "model/setup_fields/master_parameter_description.h"
#include "params/tables/value_tables/setup_values/effect_block_values.h"
#include "params/tables/value_tables/master/master_store.h"

// Holds the key to a master object's effects block (model/core/value_write_keys.h).
class value_writers::MasterObjectEffects {
public:
    static value_write_keys::SetupBlocks key() { return {}; }
};

namespace MasterDispatch {

namespace {

namespace fx = setup_effects;

// Sends an effects value by the panel of its row; the routing "Mode" has no parameter address: it
// goes as the effects section of the master in edit, when `master` is that master.
bool sendEffect(const MasterClass* master, const fx::RowAtPosition& at, int position, int value) {
    switch (at.row->panel) {
        case fx::Panel::Eq: return NRPN_Module::Send_NRPN_MstEQ(position, value);
        case fx::Panel::Compressor: return NRPN_Module::Send_NRPN_MstCOMP(position, value);
        case fx::Panel::EqBar:
            if (NRPN_Module::Send_NRPN_MstCERoute(position, value)) return true;
            if (master != nullptr && editState().ZR5MASTER == master)
                (void)Sent_Module::Send_Edit_MasterFX({}, DumpFrame::kStatusEdit, false);
            return true;
        default: {
            const parameter_facts::Address a = fx::addressOf(*at.row, at.channel);
            NRPN_Module::Send_NRPN_MstFX(a.s, a.i, a.p, value);
            return true;
        }
    }
}

// The sender of the master values the store takes: one parameter change under the row's address,
// or nothing off line.
void sendStoredMasterValue(const parameter_store::Key& key, int value) { (void)UpdMM(key.parameter, value); }

// The sender of the master effects values the store takes: by the panel of the value's row, or
// nothing off line.
void sendStoredMasterEffect(const parameter_store::Key& key, int value) {
    const std::optional<int> position = effect_block_values::master().positionOf(key.parameter);
    if (!position || !MIDI_Module::OnLine()) return;
    (void)sendEffect(editState().ZR5MASTER, fx::rowAtPosition(*position), *position, value);
}

// An effects value of the master in edit: checked once, stored (in its block, or in its cell),
// announced and sent by the store; false for a position no master effects value lies at.
bool applyEffect(int position, int value, parameter_store::Fit fit) {
    const std::optional<int> number = effect_block_values::master().numberAt(position);
    if (!number) return false;
    return parameter_store::parameterStore().set(effect_block_values::master().keyOf(*number), value, fit) ==
           parameter_store::Stored::Taken;
}

// An effects value of a master object that is not in edit, whose values the store does not hold:
// held to the range the master's effect rows give it (the store's range of its key, the same for
// every master), written into that master's effects block, announced and sent.
bool applyToObject(MasterClass& master, int position, int value) {
    const std::optional<int> number = effect_block_values::master().numberAt(position);
    if (!number) return false;
    const std::optional<parameter_facts::Range> range =
        parameter_store::parameterStore().range(effect_block_values::master().keyOf(*number));
    if (!range) return false;
    const std::optional<int> stored = master.StoreEffectValue(value_writers::MasterObjectEffects::key(), position, std::clamp(value, range->min, range->max));
    if (!stored) return false;
    changeHub().notify({Subject::MasterEffectValue, kAny, kAny, position, *stored});
    if (!MIDI_Module::OnLine()) return true;
    return sendEffect(&master, fx::rowAtPosition(position), position, *stored);
}

// A master common or MIDI value: checked, stored (in its block, or in its cell until the block
// comes), announced and sent by the store and its listener.
bool apply(int parameter, int value, parameter_store::Fit fit) {
    if (master_parameters::find(parameter) == nullptr) return false;
    return parameter_store::parameterStore().set(master_store::keyOf(parameter), value, fit) ==
           parameter_store::Stored::Taken;
}

}  // namespace

void BindMasterValues() {
    parameter_store::bindDomain(master_store::keyOf(0).domain, master_store::values(), &sendStoredMasterValue);
    parameter_store::bindDomain(effect_block_values::master().keyOf(0).domain, effect_block_values::master().values(),
                                &sendStoredMasterEffect);
}

bool ApplyMasterValue(int parameter, int value) { return apply(parameter, value, parameter_store::Fit::Hold); }

bool EditMasterValue(int parameter, int value) { return apply(parameter, value, parameter_store::Fit::Refuse); }

bool ApplyMasterEffectValue(MasterClass& master, int position, int value) {
    if (&master != editState().ZR5MASTER) return applyToObject(master, position, value);
    return applyEffect(position, value, parameter_store::Fit::Hold);
}

bool EditMasterEffectValue(int position, int value) { return applyEffect(position, value, parameter_store::Fit::Refuse); }

bool UpdMM(int parameter, int value) {
    if (!MIDI_Module::OnLine()) return NRPN_Module::IsMstParameter(parameter);
    if (NRPN_Module::Send_NRPN_MstMIDI(parameter, value)) return true;
    return NRPN_Module::Send_NRPN_MstComm(parameter, value);
}

bool UpdFX(MasterClass& master, int parameter, int value) { return ApplyMasterEffectValue(master, parameter, value); }

}  // namespace MasterDispatch
