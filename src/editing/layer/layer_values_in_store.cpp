#include "editing/layer/layer_values_in_store.h"

#include <cstdint>
#include <limits>
#include <optional>

#include "codec/codec_state.h"
#include "editing/core/state/editing_state.h"
#include "editing/layer/layer_dispatch.h"
#include "midi/ports/midi_send.h"
#include "midi/transfer/sections/layer_sending.h"
#include "midi/transfer/sections/organ_layer_sending.h"
#include "model/core/change_hub.h"
#include "model/core/installed_pointer.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/layer_summary_view.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/parameters/described_values.h"
#include "model/parameters/domain_binding.h"
#include "model/parameters/parameter_keys.h"
#include "params/control/parameter_domains.h"
#include "params/parameter_state.h"
#include "platform/data/array_index.h"
#include "platform/data/byte_buffer.h"
#include "platform/events/timer.h"

// Holds the key to the program values' writers (model/core/value_write_keys.h).
class value_writers::LayerValuesInStore {
public:
    static value_write_keys::ProgramValues key() { return {}; }
};

namespace Layer_Module {

namespace {

using parameter_store::Key;
using parameter_facts::Range;

using platform::at;

bool inOrganMode(int channel) { return editState().QH7_MODE[at(channel)]; }

// The keys the domain holds: a channel of the programs in edit, a layer slot and a parameter of
// the layer's values.
bool held(const Key& key) {
    return key.unit >= 0 && key.unit < Program_Banks_Module::kEditChannels && key.layer >= 0 &&
           key.layer < ZR5ProgClass::kLayerSlots && key.parameter >= 0 &&
           key.parameter < LayerIntClass::kParameterCount;
}

ZR5ProgClass* programInEdit(int channel) { return editState().ZR5EDIT[at(channel)].get(); }

void armAlgorithmRequest(int channel, int layer) {
    // The request names the layer that was edited, which need not be the current one.
    editingState().requestChannel = channel;
    editingState().requestLayer = layer;
    AlgorithmRequestTimer().setMode(platform::Timer::Mode::Single);
}

// Organ mode sends the value as given through the organ-mode sender.
void sendOrgan(int channel, int layer, int parameter, int value) {
    // The result is not used: an organ-mode parameter without an address is not re-requested.
    if (OrganLayerSender* organSender = InstalledPointer<OrganLayerSender>::get()) {
        organSender->SendOrganLayer(channel, layer, parameter, value);
    } else {
        (void)NRPN_Module::Send_NRPN_LayerSTQH7(channel, layer, parameter, value);
    }
}

void sendStandard(int channel, int layer, int parameter, int value) {
    // Off line nothing is sent, and no algorithm is asked for: no instrument would answer.
    if (!NRPN_Module::Send_NRPN_Layer(channel, layer, parameter, value) && MIDI_Module::OnLine())
        armAlgorithmRequest(channel, layer);
}

// The store's listener of the layer domain: the one sender of layer edits.
void send(const Key& key, int value) {
    const int channel = key.unit;
    const bool organ = inOrganMode(channel);
    if (!editState().GONOT) {
        if (organ) {
            sendOrgan(channel, key.layer, key.parameter, value);
        } else {
            sendStandard(channel, key.layer, key.parameter, value);
        }
        LayerSummary::NoteLayerEditSent(channel);
    }
    LayerSummary::NoteTileValueEdited(channel, key.layer, key.parameter);
    // The edit is in the layer's values alone: its block is derived from them when one is sent,
    // saved or copied. Off line the program's per-layer summary follows the values at once.
    ZR5ProgClass* program = programInEdit(channel);
    if (!organ && codecState().OFF_LINE && program != nullptr) program->Set_LayerDataEXP(key.layer);
}

// A key holds a parameter of a layer slot of a channel's programs in edit. The range is the edit
// range; a parameter the description gives no range takes any value. Only a program in edit holds
// the layer: on a channel without one the write changes nothing and the key has no place. The
// write writes and nothing else; what shows the value hears the store's announcement.
parameter_store::Description<Key> layerCells() {
    using parameter_store::Names;
    return {
        .find = [](const Key& key) { return parameter_store::cellOf(key, held(key)); },
        .range = [](const Key& key) -> std::optional<Range> {
            if (const std::optional<Range> r = EditRange(key.unit, key.layer, key.parameter)) return r;
            return Range{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
        },
        .read = [](const Key& key) -> std::optional<int> {
            return parameterState().PRG_LAY[at(key.unit)][at(key.layer)][at(key.parameter)];
        },
        .write = [](const Key& key, int value) {
            if (programInEdit(key.unit) == nullptr) return false;
            StoreLayerValue(value_writers::LayerValuesInStore::key(), key.unit, key.layer, key.parameter, value);
            return true;
        },
        .announces = {Subject::Layer, Names::Unit, Names::Layer, Names::Parameter},
    };
}

parameter_store::DomainValues& layerValues() {
    static parameter_store::DescribedValues<Key> values{layerCells()};
    return values;
}

}  // namespace

void installOrganLayerSender(OrganLayerSender* sender) { InstalledPointer<OrganLayerSender>::install(sender); }

Key LayerKey(int channel, int layer, int parameter) { return parameter_keys::layerKey(channel, layer, parameter); }

void BindLayerValues() { parameter_store::bindDomain(ParameterDomains::kLayer, layerValues(), send); }

}  // namespace Layer_Module
