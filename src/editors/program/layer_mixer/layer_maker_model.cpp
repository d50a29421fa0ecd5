/*
 * Runs the layer maker's knob and buttons against the program in edit, with LayerRows deciding
 * which layers count, what they store and whether a parameter may be edited per layer. Loading
 * always comes before a snapshot, and the snapshot before the turns that build on it.
 * ParLM_ValueChanged does not write to the layers itself: it has the knob raise its group event,
 * and ParLM_GroupChanged does the writing.
 */
#include "editors/program/layer_mixer/layer_maker_model.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "editing/layer/layer_row_rules.h"
#include "editing/program/commands/stored_object_commands.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/parameters/layer_parameter_description.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"

namespace LayerMaker {

namespace {

Commands* commands() { return changeHub().view<Commands>(); }

}  // namespace

const std::array<ButtonSpec, 4>& buttonTable() {
    static const std::array<ButtonSpec, 4> table{{
        {kButReceive, "Receive", "Receive all layers data", 4, 4, 58, 18},
        {kButWrite, "Write", "", 65, 4, 58, 18},
        {kButKeymaps, "Keymaps", "", 144, 4, 58, 18},
        {kButControl, "Control", "", 205, 4, 58, 18},
    }};
    return table;
}

const KnobSpec& knobSpec() {
    // The range comes from the parameter table at compile time, so the knob's limits follow the
    // table.
    static constexpr layer_parameters::Range kLevelRange = layer_parameters::at(layer_parameters::kLevel).range;
    static const KnobSpec spec{4, 26, 132, 78, 3, layer_parameters::kLevel, kLevelRange.min, kLevelRange.max, 100, 100, 0x141416};
    return spec;
}

void Model::ShowSelf(int count) {
    knob_.SetValue(0);
    // Held at -1 or above: -1 stands for no layer, and the loops over 0..CCount then do nothing.
    CCount = std::max(-1, LayerRows::LastRow(editState().CUR_CHANNEL, count));
    loadLayerValues(-1);
    knob_.SetGroups();
    ReceiveData();
}

void Model::ReceiveData() {
    if (Commands* c = commands()) c->ReceiveProgram(editState().CUR_CHANNEL);
}

void Model::ButC_Click(int index) {
    // May be null. Receive and Write do not use it: ReceiveData looks the commands up itself and
    // Write goes elsewhere.
    Commands* c = commands();
    switch (index) {
        case kButReceive: return ReceiveData();
        case kButWrite: return Win_Manage_Module::Write_Program();
        case kButKeymaps: if (c) c->ShowLayerTable(kKeymapsPage, CCount, knob_.paramType()); return;
        case kButControl: if (c) c->ShowLayerTable(kControlsPage, CCount, knob_.paramType()); return;
        default: return;
    }
}

void Model::ParLM_ValueChanged(int value) {
    // The knob must hold the new value before GroupChange, which works out the layers' values from
    // its distance to the baseline.
    knob_.SetValue(value);
    knob_.GroupChange();
}

void Model::ParLM_GroupChanged(const GroupedLayerValues::Group& values) {
    const int channel = editState().CUR_CHANNEL;
    const int parameter = knob_.paramType();
    if (!LayerRows::SendsCellEdit(channel, parameter)) return;
    StSVirPRGCont* descriptor = New_ProgramModule::layerControl(parameter);
    if (descriptor == nullptr) return;
    // A layer removed since the window opened is not sent to.
    const int last = LayerRows::LastRow(channel, CCount);
    // The limit was worked out afresh for this turn; when it is -1 nothing is sent. Entries
    // without a value are passed over.
    for (int j = 0; j <= last; ++j) {
        const std::optional<std::int64_t>& v = values[static_cast<std::size_t>(j)];
        if (v) descriptor->PutValue(channel, j, static_cast<int>(*v));
    }
}

void Model::UpdateControls(int layer) {
    loadLayerValues(layer);
    knob_.SetGroups();
}

// Layers 0..CCount, and `extraLayer` when it is another layer, take their stored value.
void Model::loadLayerValues(int extraLayer) {
    const int channel = editState().CUR_CHANNEL;
    const int parameter = knob_.paramType();
    GroupedLayerValues& values = knob_.layerValues();
    auto load = [&](int layer) {
        // A layer with no stored value is left alone, so the knob keeps the entry it already had
        // for it.
        if (const std::optional<int> v = LayerRows::StoredValue(channel, layer, parameter)) values.setLmValue(layer, *v);
    };
    for (int i = 0; i <= CCount; ++i) load(i);
    if (extraLayer > CCount) load(extraLayer);
}

}  // namespace LayerMaker
