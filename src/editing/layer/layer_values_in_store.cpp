#include "editing/layer/layer_values_in_store.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "codec/codec_state.h"
#include "editing/core/state/editing_state.h"
#include "editing/layer/layer_dispatch.h"
#include "midi/ports/midi_send.h"
#include "midi/transfer/sections/layer_sending.h"
#include "midi/transfer/sections/organ_layer_sending.h"
#include "model/core/change_hub.h"
#include "model/core/installed_pointer.h"
#include "model/objects/edit_state.h"
#include "model/objects/layer_object.h"
#include "model/objects/layer_summary_view.h"
#include "model/objects/program_banks.h"
#include "model/parameters/described_values.h"
#include "model/parameters/domain_binding.h"
#include "params/control/parameter_domains.h"
#include "params/parameter_state.h"
#include "platform/data/array_index.h"
#include "platform/data/byte_buffer.h"
#include "platform/events/timer.h"

namespace Layer_Module {

namespace {

using layer_parameters::kAsrThumbnail;
using layer_parameters::kKeyMap1;
using layer_parameters::kKeyMap2;
using layer_parameters::kKeyZoneHigh;
using layer_parameters::kKeyZoneLow;
using layer_parameters::kLevel;
using layer_parameters::kStereo;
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

bool isAsr(int parameter) {
    for (int n : kAsrThumbnail)
        if (n == parameter) return true;
    return false;
}

void showOnSummary(int channel, int layer, int parameter, const LayerIntClass& l) {
    using namespace LayerSummary;
    auto v = [&l](int n) { return l.DAT_L[at(n)]; };
    if (parameter == kKeyMap1) {
        Set_KeyMap(channel, layer, 0, v(kKeyMap1));
    } else if (parameter == kKeyMap2 || parameter == kStereo) {
        // A mono layer shows no second key map.
        Set_KeyMap(channel, layer, 1, v(kStereo) >= 1 ? v(kKeyMap2) : 0);
    } else if (parameter == kLevel) {
        Set_Gain(channel, layer, std::to_string(v(kLevel)) + " dB");
    } else if (parameter == kKeyZoneLow || parameter == kKeyZoneHigh) {
        Set_KeyZone(channel, layer, v(kKeyZoneLow), v(kKeyZoneHigh));
    } else if (isAsr(parameter)) {
        std::array<int, 6> asr{};
        for (std::size_t i = 0; i < asr.size(); ++i) asr[i] = v(kAsrThumbnail[i]);
        Set_ASR(channel, layer, asr);
    }
}

void armAlgorithmRequest(int channel, int layer) {
    // The request names the layer that was edited, which need not be the current one.
    editingState().requestChannel = channel;
    editingState().requestLayer = layer;
    AlgorithmRequestTimer().setMode(platform::Timer::Mode::Single);
}

// Rebuilds the layer block from the layer's values and takes it back into the program, so that the
// program's bytes and the per-layer fields derived from them carry the edit.
void rebuildLayerBytes(ZR5ProgClass& program, int layer) {
    LayerIntClass& l = *program.LAY_X[at(layer)];
    if (l.MLbL.empty()) return;  // no block to rebuild
    const platform::ByteBuffer block = l.Collect_Layer(layer);
    // A whole block of a layer that exists (a layer holds only blocks it took whole), so Set_Layer
    // never refuses it.
    (void)program.Set_Layer(layer, block);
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
    ZR5ProgClass* program = programInEdit(channel);
    if (!organ && codecState().OFF_LINE && program != nullptr) rebuildLayerBytes(*program, key.layer);
}

// A key holds a parameter of a layer slot of a channel's programs in edit. The range is the edit
// range; a parameter the description gives no range takes any value. PRG_LAY's own cells take the
// value on a channel without a program in edit; only a program in edit holds the layer, so only
// there is the edit announced and sent, and shown on the summary tile of the current channel.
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
            const int channel = key.unit;
            StoreLayerValue(channel, key.layer, key.parameter, value);
            const ZR5ProgClass* program = programInEdit(channel);
            if (program == nullptr) return false;
            if (!inOrganMode(channel) && channel == editState().CUR_CHANNEL)
                showOnSummary(channel, key.layer, key.parameter, *program->LAY_X[at(key.layer)]);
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

Key LayerKey(int channel, int layer, int parameter) {
    return {ParameterDomains::kLayer, channel, layer, layer_parameters::viewedParameter(parameter)};
}

void BindLayerValues() { parameter_store::bindDomain(ParameterDomains::kLayer, layerValues(), send); }

}  // namespace Layer_Module
