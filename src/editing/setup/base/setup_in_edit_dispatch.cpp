#include "editing/setup/base/setup_in_edit_dispatch.h"

#include <algorithm>
#include <cstddef>

#include "codec/object_kinds.h"
#include "editing/setup/base/setup_eq_send.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "midi/protocol/exchange/nrpn_encoder.h"
#include "midi/transfer/addresses/setup_addresses.h"
#include "midi/transfer/spool/edit_buffer_sends.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/parameters/domain_binding.h"
#include "model/setup/drum_pad_description.h"
#include "model/setup/setup_in_edit.h"
#include "model/setup/setup_parameter_description.h"
#include "model/setup/setup_parameter_fields.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_values/setup_base_store.h"
#include "params/tables/value_tables/setup_values/setup_key_trigger_values.h"
#include "params/tables/value_tables/setup_values/effect_block_values.h"
#include "params/tables/value_tables/setup_values/setup_zone_store.h"
#include "model/setup/setup_effect_description.h"
#include "params/tables/value_tables/tables_state.h"

namespace SetupInEditDispatch {

namespace {

namespace fields = setup_parameter_fields;
namespace sp = setup_parameters;
using parameter_store::Fit;

ZR5SetupClass& setup() { return editState().ZR5SET; }

bool validZone(int zone) { return zone >= 0 && zone < ObjectKinds::kZones; }

// A zone value: a zone row of the setup description, or a drum pad slot that a pad type uses.
bool isZoneParameter(int parameter) {
    if (const sp::SetupParameter* row = sp::find(parameter)) return !row->isBase();
    return drum_pads::IsPadValue(parameter);
}

int heldTo(std::optional<parameter_facts::Range> range, int value) {
    return range ? std::clamp(value, range->min, range->max) : value;
}

// A base parameter's value: held to its control's range, then to what its base byte holds.
int heldBaseValue(int parameter, int value) {
    return std::clamp(heldTo(ZoneRange(parameter + sp::kFirstBaseNumber), value), 0, fields::kLargestBaseValue);
}

// An edit that was taken marks the setup in edit as changed.
bool changed(bool taken) {
    if (taken) editState().SetupHasChanged = 1;
    return taken;
}

// A key trigger's destination or value, sent as the store took it; false for any other zone value.
bool sendKeyTrigger(int zone, int parameter, int value) {
    using namespace New_SetupModule;
    int part = 0;
    if (parameter >= kKeyTriggerDestinations && parameter < kKeyTriggerDestinations + kKeyTriggerKeys) {
        part = kKeyTriggerDestinationPart;
    } else if (parameter >= kKeyTriggerValues && parameter < kKeyTriggerValues + kKeyTriggerKeys) {
        part = kKeyTriggerValuePart;
    } else {
        return false;
    }
    const int key = parameter - (part == kKeyTriggerDestinationPart ? kKeyTriggerDestinations : kKeyTriggerValues);
    NRPN_Module::Send_NRPN_Any(0, kKeyTriggerObject, zone, kKeyTriggerAddress, key, part, value);
    return true;
}

bool isRiffPosition(int parameter) {
    return parameter == sp::kRiffStartPosition || parameter == sp::kRiffStopPosition;
}

// The sender of the zone values the store takes, which marks the setup changed: a key trigger under
// its own address; a riff position in ticks as its high part (div kRiffPositionSplit) at its number,
// then its low part (the rest) at the next; a riff tempo taken from the BPM row not at all (the BPM row, set with
// it, sends the tempo at the same address); a value the zone block holds as one parameter change
// under its row's address; any other as Upd_Zone sends it. Nothing off line. As for every zone
// value, a parameter whose control the setup control table has not described (before the start-up
// builds it) is not sent.
void sendStoredZoneValue(const parameter_store::Key& key, int value) {
    changed(true);
    if (sendKeyTrigger(key.unit, key.parameter, value)) return;
    if (isRiffPosition(key.parameter)) {
        (void)Upd_Zone(key.unit, key.parameter, value / kRiffPositionSplit);
        (void)Upd_Zone(key.unit, key.parameter + 1, value % kRiffPositionSplit);
        return;
    }
    if (key.parameter == sp::kRiffTempo && value == sp::kRiffTempoInBpm) return;
    if (!setup_zone_store::placed(key.parameter)) return (void)Upd_Zone(key.unit, key.parameter, value);
    if (!MIDI_Module::OnLine() || New_SetupModule::describedSetupControl(key.parameter) == nullptr) return;
    const sp::SetupParameter& row = sp::at(key.parameter);
    const int sent = key.parameter == sp::kMidiProgram ? sp::midiProgramSent(value) : value;
    NRPN_Module::Send_NRPN_Any(NRPN_Module::kSetupChannel, NRPN_Module::kSetupZoneObject, key.unit, row.address.s,
                               row.address.i, row.address.p, sent);
}

// A zone value is set in the store; one kept in the setup values (no place in the zone block) is
// held to its range, an edit from a control included.
bool applyZone(int zone, int parameter, int value, Fit fit) {
    if (!validZone(zone) || !isZoneParameter(parameter)) return false;
    if (parameter == sp::kRiffTempo) value = sp::riffTempoUnscaled(value);
    if (!setup_zone_store::placed(parameter)) fit = Fit::Hold;
    return parameter_store::parameterStore().set(setup_zone_store::keyOf(zone, parameter), value, fit) ==
           parameter_store::Stored::Taken;
}

// The sender of the base values the store takes, which marks the setup changed: a value the base
// block holds as one setup base change under its row's address; the clock source, when external, as
// the tempo 0 (internal, the tempo it restores is set after it); a tempo or its fraction set under
// its control's number as its tempo edit; any other as UpdBase sends it.
// Nothing off line.
void sendStoredBaseValue(const parameter_store::Key& key, int value) {
    changed(true);
    const int parameter = key.parameter - sp::kFirstBaseNumber;
    if (key.parameter == sp::kClockSource) {
        if (value != 0) (void)UpdBase(sp::kTempoBase, sp::kExternalClockTempo);
        return;
    }
    if (const sp::TempoEdit* tempo = sp::tempoEditOfControl(key.parameter)) return (void)UpdBase(tempo->baseNumber, value);
    if (!setup_base_store::held(key.parameter)) return (void)UpdBase(parameter, value);
    if (!MIDI_Module::OnLine()) return;
    const sp::Address& a = sp::at(key.parameter).address;
    NRPN_Module::Send_NRPN_SetB(a.s, a.i, a.p, value);
}

// A base value is set in the store, one the base block gives no value of (a tempo edit, the clock
// source among them) held to its range, an edit from a control included.
bool applyBase(int parameter, int value, Fit fit) {
    const int number = parameter + sp::kFirstBaseNumber;
    // The clock source's base number is the zone count's byte, which no edit sets; the clock source
    // has its own edit.
    if (number == sp::kClockSource) return false;
    if (!setup_base_store::placed(number)) fit = Fit::Hold;
    return parameter_store::parameterStore().set(setup_base_store::keyOf(number), value, fit) ==
           parameter_store::Stored::Taken;
}

// The channel outputs' row, when n is one of its numbers.
const setup_effects::EffectParameter* channelOutputRow(int parameter) {
    const setup_effects::EffectParameter* row = setup_effects::rowOfNumber(parameter).row;
    return row != nullptr && row->panel == setup_effects::Panel::ChannelOutput ? row : nullptr;
}

// An effects value sent as it was stored: under its field's address, or an EQ or compressor field by
// the gathered send of the whole block; a channel output under its own address, then the effects
// block is asked for again (the instrument's answer is what the setup then shows). Nothing off line.
void sendEffect(int position, int value) {
    if (!MIDI_Module::OnLine()) return;
    const setup_effects::RowAtPosition at = setup_effects::rowAtPosition(position);
    if (at.row != nullptr && at.row->panel == setup_effects::Panel::ChannelOutput) {
        (void)SendChannelOutput(at.row->number + at.channel - 1, value);
        return;
    }
    const std::optional<fields::EffectField> field = fields::effectField(position);
    if (!field) return;
    if (!field->address) return SetupEqSend::Arm();
    NRPN_Module::Send_NRPN_SetFX(field->address->first, field->address->second, field->address->third, value);
}

// The sender of the effects values the store takes; the setup is marked changed.
void sendStoredEffectValue(const parameter_store::Key& key, int value) {
    changed(true);
    if (const std::optional<int> position = effect_block_values::setup().positionOf(key.parameter))
        sendEffect(*position, value);
}

// An edited effects field (a channel output is no field: it has its own edit) is set in the store,
// refused while no whole effects block has arrived.
bool applyEffect(int position, int value, Fit fit) {
    if (!fields::effectField(position)) return false;
    if (setup().DAT_F.size() < static_cast<std::size_t>(ZR5SetupClass::kEffectsLength)) return false;
    const std::optional<int> number = effect_block_values::setup().numberAt(position);
    if (!number) return false;
    return parameter_store::parameterStore().set(effect_block_values::setup().keyOf(*number), value, fit) ==
           parameter_store::Stored::Taken;
}

}  // namespace

void BindSetupValues() {
    parameter_store::bindDomain(setup_zone_store::keyOf(0, 0).domain, setup_zone_store::values(), &sendStoredZoneValue);
    parameter_store::bindDomain(setup_base_store::keyOf(0).domain, setup_base_store::values(), &sendStoredBaseValue);
    parameter_store::bindDomain(effect_block_values::setup().keyOf(0).domain, effect_block_values::setup().values(),
                                &sendStoredEffectValue);
}

std::optional<parameter_facts::Range> ZoneRange(int parameter) { return setup_zone_store::KeptRange(parameter); }

bool InZoneRange(int zone, int parameter, int value) {
    const parameter_store::Key key = setup_zone_store::keyOf(zone, parameter);
    if (!parameter_store::parameterStore().value(key)) return false;
    const std::optional<parameter_facts::Range> range = parameter_store::parameterStore().range(key);
    return !range || range->contains(value);
}

bool ApplySetupZoneValue(int zone, int parameter, int value) { return applyZone(zone, parameter, value, Fit::Hold); }

bool EditZoneValue(int zone, int parameter, int value) { return applyZone(zone, parameter, value, Fit::Refuse); }

bool ApplySetupBaseValue(int parameter, int value) { return applyBase(parameter, value, Fit::Hold); }

bool ApplyClockSource(int value) {
    return parameter_store::parameterStore().set(setup_base_store::keyOf(sp::kClockSource), value, Fit::Hold) ==
           parameter_store::Stored::Taken;
}

bool EditBaseValue(int parameter, int value) { return applyBase(parameter, value, Fit::Refuse); }

bool ApplySetupEffectValue(int position, int value) { return applyEffect(position, value, Fit::Hold); }

bool EditSetupEffectValue(int position, int value) { return applyEffect(position, value, Fit::Refuse); }

bool Upd_Zone(int zone, int parameter, int value) {
    if (!MIDI_Module::OnLine()) {
        return changed(validZone(zone) && New_SetupModule::describedSetupControl(parameter) != nullptr);
    }
    const int sent = parameter == sp::kMidiProgram ? sp::midiProgramSent(value) : value;
    return changed(NRPN_Module::Send_NRPN_Setup_Zone(NRPN_Module::kSetupChannel, zone, parameter, sent));
}

bool UpdBase(int parameter, int value) {
    if (const sp::TempoEdit* tempo = sp::tempoEdit(parameter)) {
        if (!MIDI_Module::OnLine()) return changed(true);
        const sp::Address& a = tempo->zoneAddress;
        NRPN_Module::Send_NRPN_Any(NRPN_Module::kSetupChannel, NRPN_Module::kSetupZoneObject, sp::kTempoZone, a.s,
                                   a.i, a.p, std::clamp(value, tempo->range.min, tempo->range.max));
        return changed(true);
    }
    const std::optional<fields::BaseField> field = fields::baseField(parameter);
    if (!field) return false;
    if (!MIDI_Module::OnLine()) return changed(true);
    NRPN_Module::Send_NRPN_SetB(field->address.first, field->address.second, field->address.third,
                                heldBaseValue(parameter, value));
    return changed(true);
}

bool UpdFX(int parameter, int value) { return ApplySetupEffectValue(parameter, value); }

bool SendChannelOutput(int parameter, int value) {
    const setup_effects::EffectParameter* row = channelOutputRow(parameter);
    if (row == nullptr) return false;
    changed(true);
    if (!MIDI_Module::OnLine()) return false;
    const parameter_facts::Address a = setup_effects::addressOf(*row, parameter - row->number + 1);
    NRPN_Module::Send_NRPN_SetFX(a.s, a.i, a.p, value);
    (void)DumpReq_Module::ASK_SETUP_FX(ObjectKinds::kEditBuffer);  // the reply is awaited by the receive path
    return true;
}

}  // namespace SetupInEditDispatch
