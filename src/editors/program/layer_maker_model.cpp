/*
 * Turns one knob movement into edits of the same parameter on layers 0 to CCount of the current
 * channel's program. ShowSelf fixes CCount, loads the stored values into the knob and takes the
 * snapshot, then asks for the program to be received. A turn goes through ParLM_ValueChanged to
 * the knob, whose group event comes back to ParLM_GroupChanged, which puts each value through the
 * parameter's descriptor. The helpers at the top read the shared edit state on each call, so a
 * changed channel or a missing program is noticed at that moment.
 */
#include "editors/program/layer_maker_model.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "editing/program/stored_object_commands.h"
#include "model/change_hub.h"
#include "model/edit_state.h"
#include "model/layer_object.h"
#include "model/layer_parameter_description.h"
#include "model/program_in_edit.h"
#include "params/tables/layer_parameter_table.h"

namespace LayerMaker {

namespace {

// Null for a channel outside the table as well as for an entry that holds no program, so callers
// need a single test.
const ZR5ProgClass* programInEdit(int channel) {
    const auto& programs = editState().ZR5EDIT;
    if (channel < 0 || channel >= static_cast<int>(programs.size())) return nullptr;
    return programs[static_cast<std::size_t>(channel)].get();
}

// The stored value of a parameter of a layer of the channel's program in edit.
std::optional<int> storedValue(int channel, int layer, int parameter) {
    const ZR5ProgClass* program = programInEdit(channel);
    // Each index is checked before it is used; anything missing gives no value, rather than a 0
    // that could pass for a stored one.
    if (program == nullptr || layer < 0 || layer >= ZR5ProgClass::kLayerSlots) return std::nullopt;
    if (parameter < 0 || parameter >= LayerIntClass::kParameterCount) return std::nullopt;
    const LayerIntClass* l = program->LAY_X[static_cast<std::size_t>(layer)].get();
    if (l == nullptr) return std::nullopt;
    return l->DAT_L[static_cast<std::size_t>(parameter)];
}

// ASR 2 and LFO 2 belong to the whole program while its globals switch is on.
bool programWideWhileGlobalsOn(int parameter) {
    return (parameter >= 91 && parameter <= 95) || (parameter >= 101 && parameter <= 105);
}

// The rule of a layer view's value cell: "Alg Alt Input" is never edited per layer, ASR 2 and
// LFO 2 not while the program's globals are on.
bool sendsLayerEdit(int channel, int parameter) {
    if (parameter == layer_parameters::kAltInput) return false;
    if (!programWideWhileGlobalsOn(parameter)) return true;
    const ZR5ProgClass* program = programInEdit(channel);
    // Without a program there is no globals switch to hold the edit back. Nothing is sent even so,
    // because LastLayer is then -1 and the send loop does not run.
    return program == nullptr || !program->GlobalsON;
}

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
    static const KnobSpec spec{4, 26, 132, 78, 3, layer_parameters::kLevel, -96, 24, 100, 100, 0x141416};
    return spec;
}

// `count` is used as a layer index, not as a number of layers. A program of 5 layers asked for 31
// gives min(31, 4, kLastLayer) = 4; without a program the result is -1, and a loop from 0 up to it
// does nothing.
int LastLayer(int channel, int count) {
    const ZR5ProgClass* program = programInEdit(channel);
    const int programLast = program == nullptr ? -1 : program->ProgramLayerNo - 1;
    return std::max(-1, std::min({count, programLast, kLastLayer}));
}

void Model::ShowSelf(int count) {
    knob_.SetValue(0);
    // CCount has to be set before the load, which runs up to it; -1 asks for no extra layer.
    CCount = LastLayer(editState().CUR_CHANNEL, count);
    loadLayerValues(-1);
    knob_.SetGroups();
    ReceiveData();
}

void Model::ReceiveData() {
    if (Commands* c = commands()) c->ReceiveProgram(editState().CUR_CHANNEL);
}

void Model::ButC_Click(int index) {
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
    knob_.SetValue(value);
    knob_.GroupChange();
}

void Model::ParLM_GroupChanged(const GroupedLayerValues::Group& values) {
    const int channel = editState().CUR_CHANNEL;
    const int parameter = knob_.paramType();
    if (!sendsLayerEdit(channel, parameter)) return;
    StSVirPRGCont* descriptor = New_ProgramModule::layerControl(parameter);
    if (descriptor == nullptr) return;
    // A layer removed since the window opened is not sent to.
    const int last = std::min(CCount, LastLayer(channel, kLastLayer));
    // With CCount 7 and a program now down to 5 layers, the loop ends at 4. An entry without a
    // value is skipped, and its layer keeps what it has stored.
    for (int j = 0; j <= last; ++j) {
        const std::optional<std::int64_t>& v = values[static_cast<std::size_t>(j)];
        if (v) descriptor->PutValue(channel, j, static_cast<int>(*v));
    }
}

void Model::UpdateControls(int layer) {
    // The reload comes before SetGroups, or the new snapshot would hold the old value of the
    // layer.
    loadLayerValues(layer);
    knob_.SetGroups();
}

// Layers 0..CCount, and `extraLayer` when it is another layer, take their stored value.
void Model::loadLayerValues(int extraLayer) {
    const int channel = editState().CUR_CHANNEL;
    const int parameter = knob_.paramType();
    GroupedLayerValues& values = knob_.layerValues();
    auto load = [&](int layer) {
        if (const std::optional<int> v = storedValue(channel, layer, parameter)) values.setLmValue(layer, *v);
    };
    for (int i = 0; i <= CCount; ++i) load(i);
    // With CCount 4, layer 6 is loaded here, while layer 3 was already loaded by the loop.
    if (extraLayer > CCount) load(extraLayer);
}

}  // namespace LayerMaker
