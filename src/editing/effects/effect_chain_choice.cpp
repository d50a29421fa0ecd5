/*
 * Turns a slot code into a parameter control and puts a chosen chain number into it. SelectChain
 * looks the code up in one constant table, finds the control through the slot's table and index,
 * and takes the permitted range from the parameter store under a key built from the same slot.
 * Recording the choice and writing the control come after these checks, so a failed outcome leaves
 * both untouched.
 */
#include "editing/effects/effect_chain_choice.h"

#include <array>
#include <string>

#include "editing/core/views/navigation_views.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/parameters/parameter_keys.h"
#include "model/parameters/parameter_store.h"
#include "model/setup/setup_effect_description.h"
#include "params/control/parameter_domains.h"
#include "params/control/program_page_controls.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/master/master_parameter_table.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_values/effect_block_values.h"

namespace FX_Module {

namespace {

// The table column decides how the index is read: 601 and 701 share kAux1Chain, yet one reaches a
// setup control and the other a master control. controlOf and keyOf both use the index, so it must
// fit both.
constexpr std::array<EffectSlot, 8> kSlots{{
    {501, "Aux 1", SlotTable::ProgramCommon, 96, true, false},
    {502, "Aux 2", SlotTable::ProgramCommon, 108, true, false},
    {503, "Insert FX", SlotTable::ProgramCommon, 84, true, false},
    {504, "Insert Chain", SlotTable::Layer, 277, true, true},
    {601, "Multi AUX 1 Override", SlotTable::Setup, setup_effects::kAux1Chain, false, false},
    {602, "Multi AUX 2 Override", SlotTable::Setup, setup_effects::kAux2Chain, false, false},
    {701, "Master AUX 1 Override", SlotTable::Master, setup_effects::kAux1Chain, false, false},
    {702, "Master AUX 2 Override", SlotTable::Master, setup_effects::kAux2Chain, false, false},
}};

StSVirPRGCont* controlOf(const EffectSlot& slot) {
    switch (slot.table) {
        case SlotTable::ProgramCommon: {
            auto& controls = parameterState().STSCOM;
            // An index at or past the size gives null, which SelectChain reports as a control that
            // is not there yet.
            return slot.index < static_cast<int>(controls.size()) ? &controls[static_cast<std::size_t>(slot.index)]
                                                                  : nullptr;
        }
        case SlotTable::Layer: return New_ProgramModule::layerControl(slot.index);
        case SlotTable::Setup: return New_SetupModule::setupControl(slot.index);
        case SlotTable::Master: return New_MasterModule::masterControl(slot.index);
    }
    return nullptr;
}

// The store key of the value a slot's control edits: a program-common or layer parameter of the
// program on the channel, or an effects value of the setup or the master in edit.
parameter_store::Key keyOf(const EffectSlot& slot, int channel, int layer) {
    switch (slot.table) {
        case SlotTable::ProgramCommon: return parameter_keys::commonKey(channel, slot.index);
        case SlotTable::Layer: return parameter_keys::layerKey(channel, layer, slot.index);
        case SlotTable::Setup: return effect_block_values::setup().keyOf(slot.index);
        case SlotTable::Master: return effect_block_values::master().keyOf(slot.index);
    }
    return {};
}

void recordChoice(int chain) {
    SetLastChosenChain(chain);
    // With no selector attached to the hub, only the last chosen chain is recorded.
    if (auto* selector = changeHub().view<CommandModule::EffectChainSelector>()) selector->SetCur_Obj(chain);
}

}  // namespace

std::span<const EffectSlot> effectSlots() { return kSlots; }

std::optional<EffectSlot> effectSlot(int code) {
    for (const EffectSlot& slot : kSlots) {
        if (slot.code == code) return slot;
    }
    return std::nullopt;
}

platform::Outcome SelectChain(int slot, int channel, int layer, int chain) {
    const std::optional<EffectSlot> target = effectSlot(slot);
    if (!target) {
        // An unknown code has no control or range to check against, so the chain is recorded as
        // given and the outcome is success.
        recordChoice(chain);
        return {};
    }
    StSVirPRGCont* control = controlOf(*target);
    if (control == nullptr) {
        return platform::Outcome::failed(std::string("The control of ") + target->name + " is not there yet.");
    }
    // The same pair serves the range lookup and the write, so the range checked belongs to the
    // value written. With channel 4 and layer 2, slot 504 uses 4 and 2, slot 503 uses 4 and 0, and
    // slot 601 uses 0 and 0.
    const int onChannel = target->takesChannel ? channel : 0;
    const int onLayer = target->takesLayer ? layer : 0;
    const std::optional<parameter_facts::Range> chains =
        parameter_store::parameterStore().range(keyOf(*target, onChannel, onLayer));
    if (!chains) {
        return platform::Outcome::failed(std::string("The chains of ") + target->name + " are not known yet.");
    }
    if (chain < chains->min || chain > chains->max) {
        return platform::Outcome::failed("Effect chain " + std::to_string(chain) + " cannot be chosen for " +
                                         target->name + ": its chains are " + std::to_string(chains->min) +
                                         " to " + std::to_string(chains->max) + ".");
    }
    // Recorded before PutValue, so whatever the control runs in response already finds the new
    // chain as the last chosen.
    recordChoice(chain);
    control->PutValue(onChannel, onLayer, chain);
    return {};
}

void SetLastChosenChain(int chain) { editState().Cur_FXChain = chain; }

}  // namespace FX_Module
