/*
 * Turns one parameter edit into a message to the instrument, by separate routes for zone, base and
 * effects parameters. A route limits the value, sends only on line and reports through changed,
 * which sets the shared changed flag for an edit that was taken. The effects route alone writes
 * into the setup's block, and its fields without an address are gathered behind a timer instead of
 * being sent singly.
 */
#include "editing/setup/setup_in_edit_dispatch.h"

#include <algorithm>
#include <optional>

#include "editing/core/editing_state.h"
#include "midi/ports/midi_send.h"
#include "midi/transfer/edit_buffer_sends.h"
#include "midi/protocol/nrpn_encoder.h"
#include "midi/transfer/setup_addresses.h"
#include "model/edit_state.h"
#include "model/setup_in_edit.h"
#include "model/setup_parameter_description.h"
#include "model/setup_parameter_fields.h"
#include "params/tables/setup_control_table.h"

namespace SetupInEditDispatch {

namespace {

namespace fields = setup_parameter_fields;

constexpr int kTempo = 444;
constexpr int kTempoFraction = 445;
constexpr int kBaseControlOffset = setup_parameters::kFirstBaseNumber;  // base parameter p is control 1000 + p
constexpr int kLargestPlainTempo = 1000;
constexpr int kTempoScale = 100;
constexpr int kDataOp = 1;

// The value held to the control's range, when its table gives one.
int heldToControl(int control, int value) {
    // A control without a description or a usable range leaves the value as it is; this also keeps
    // clamp from being given a minimum above its maximum.
    const StSVirPRGCont* d = New_SetupModule::describedSetupControl(control);
    if (d == nullptr || d->Max <= d->Min) return value;
    return std::clamp(value, d->Min, d->Max);
}

void sendGatheredEffects() {
    // Checked again here because the timer fires after the edit, when the connection may already
    // be gone.
    if (!MIDI_Module::OnLine()) return;
    // The block the timer sends is the model's own; nothing is given that the model could refuse.
    (void)Sent_Module::Send_Edit_SetupFX({}, kDataOp, true);
}

// An edit that was taken marks the setup in edit as changed.
bool changed(bool taken) {
    // A refused edit leaves the flag alone, so earlier changes stay marked.
    if (taken) editState().SetupHasChanged = 1;
    return taken;
}

}  // namespace

bool Upd_Zone(int zone, int parameter, int value) {
    // Off line there is no send to judge the edit, so the zone's range and the control's
    // description decide; on line the sender's answer does.
    if (!MIDI_Module::OnLine()) {
        return changed(zone >= 0 && zone < ZR5SetupClass::kMaxZones &&
                       New_SetupModule::describedSetupControl(parameter) != nullptr);
    }
    // Scaled before the range is applied: 12050 becomes 120, the remainder being dropped, while
    // 1000 passes undivided.
    if (parameter == NRPN_Module::kRiffTempoParameter && value > kLargestPlainTempo) value /= kTempoScale;
    return changed(NRPN_Module::Send_NRPN_Setup_Zone(NRPN_Module::kSetupChannel, zone, parameter,
                                                     heldToControl(parameter, value)));
}

bool UpdBase(int parameter, int value) {
    if (parameter == kTempo || parameter == kTempoFraction) {
        if (!MIDI_Module::OnLine()) return changed(true);
        // A tempo of 450 goes out as 400, a fraction of 120 as 99.
        const int held = std::clamp(value, 0, parameter == kTempo ? 400 : 99);
        NRPN_Module::Send_NRPN_Any(NRPN_Module::kSetupChannel, NRPN_Module::kSetupZoneObject, 0, 5, 0,
                                   parameter == kTempo ? 24 : 25, held);
        return changed(true);
    }
    const std::optional<fields::BaseField> field = fields::baseField(parameter);
    if (!field) return false;
    if (!MIDI_Module::OnLine()) return changed(true);
    // The outer clamp also bounds a control that gives no range: 300 would go out as 255.
    const int held = std::clamp(heldToControl(parameter + kBaseControlOffset, value), 0, 255);
    NRPN_Module::Send_NRPN_SetB(field->address.first, field->address.second, field->address.third, held);
    return changed(true);
}

bool UpdFX(int parameter, int value) {
    const std::optional<fields::EffectField> field = fields::effectField(parameter);
    if (!field) return false;
    ZR5SetupClass& setup = editState().ZR5SET;
    // Without a full-length block the write below could run past its end.
    if (setup.DAT_F.size() < static_cast<std::size_t>(ZR5SetupClass::kEffectsLength)) return false;
    const int held = std::clamp(value, field->lowest, field->highest);
    // Written before the on-line check, so an off-line edit is kept, and before the timer starts,
    // since the gathered send takes its data from the model.
    fields::writeEffect(setup.DAT_F, 0, parameter, field->form, held);
    if (!MIDI_Module::OnLine()) return changed(true);
    if (!field->address) {
        // Each restart puts the send off again, so a quick run of edits goes out as one block.
        editingState().TimerEQ.restart(sendGatheredEffects);
        return changed(true);
    }
    NRPN_Module::Send_NRPN_SetFX(field->address->first, field->address->second, field->address->third, held);
    return changed(true);
}

}  // namespace SetupInEditDispatch
