#include "editing/layer/layer_dispatch.h"

#include <memory>
#include <string>

#include "codec/codec_state.h"
#include "codec/sysex_frame.h"
#include "editing/core/editing_state.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/dump_requests.h"
#include "midi/transfer/layer_sending.h"
#include "midi/transfer/organ_layer_sending.h"
#include "model/change_hub.h"
#include "model/edit_state.h"
#include "model/layer_object.h"
#include "model/layer_summary_view.h"
#include "model/organ_parameter_description.h"
#include "model/program_banks.h"
#include "params/parameter_state.h"
#include "params/tables/program_value_arrays.h"
#include "platform/byte_buffer.h"
#include "platform/timer.h"

namespace Layer_Module {

namespace {

constexpr int kKeyMap1 = 0;
constexpr int kKeyMap2 = 1;
constexpr int kXPose = 2;
constexpr int kStereo = 6;
constexpr int kTimbreShift = 7;
constexpr int kLevel = 76;
constexpr int kZoneLow = 106;
constexpr int kZoneHigh = 107;
constexpr int kPitchCoarse = 218;
constexpr int kOrganXPoseOffset = organ_parameters::kLayerXPoseOffset;
constexpr std::array<int, 6> kAsrParameters{88, 89, 90, 93, 94, 95};


bool isAsr(int parameter) {
    for (int n : kAsrParameters)
        if (n == parameter) return true;
    return false;
}

void showOnSummary(int channel, int layer, int parameter, const LayerIntClass& l) {
    using namespace LayerSummary;
    auto v = [&l](int n) { return l.DAT_L[static_cast<std::size_t>(n)]; };
    if (parameter == kKeyMap1) {
        Set_KeyMap(channel, layer, 0, v(kKeyMap1));
    } else if (parameter == kKeyMap2 || parameter == kStereo) {
        // A mono layer shows no second key map.
        Set_KeyMap(channel, layer, 1, v(kStereo) >= 1 ? v(kKeyMap2) : 0);
    } else if (parameter == kLevel) {
        Set_Gain(channel, layer, std::to_string(v(kLevel)) + " dB");
    } else if (parameter == kZoneLow || parameter == kZoneHigh) {
        Set_KeyZone(channel, layer, v(kZoneLow), v(kZoneHigh));
    } else if (isAsr(parameter)) {
        std::array<int, 6> asr{};
        for (std::size_t i = 0; i < asr.size(); ++i) asr[i] = v(kAsrParameters[i]);
        Set_ASR(channel, layer, asr);
    }
}

void refreshViews(int channel, int layer, int parameter, const LayerIntClass& l) {
    if (channel != editState().CUR_CHANNEL) return;
    showOnSummary(channel, layer, parameter, l);
}

void armAlgorithmRequest(int channel, int layer) {
    // The request names the layer that was edited, which need not be the current one.
    editingState().requestChannel = channel;
    editingState().requestLayer = layer;
    platform::Timer& timer = AlgorithmRequestTimer();
    timer.setMode(platform::Timer::Mode::Single);
}

// Rebuilds the layer block from the layer's values and takes it back into the program, so that the
// program's bytes and the per-layer fields derived from them carry the edit.
void rebuildLayerBytes(ZR5ProgClass& program, int layer) {
    LayerIntClass& l = *program.LAY_X[static_cast<std::size_t>(layer)];
    if (l.MLbL.empty()) return;  // no block to rebuild
    const platform::ByteBuffer block = l.Collect_Layer(layer);
    // A whole block of a layer that exists (a layer holds only blocks it took whole), so Set_Layer
    // never refuses it.
    (void)program.Set_Layer(layer, block);
}

void applyOrgan(int channel, int layer, int parameter, int value, LayerIntClass& l) {
    if (layer == 0) {
        if (parameter == kTimbreShift)
            l.DAT_L[kPitchCoarse] = parameterState().PRG_LAY[static_cast<std::size_t>(channel)][0][kPitchCoarse];
        if (parameter == kXPose) l.DAT_L[kXPose] = value + kOrganXPoseOffset;
    }
    changeHub().notify({Subject::Layer, channel, layer, parameter, value});
    if (editState().GONOT) return;
    // The result is not used: an organ-mode parameter without an address is not re-requested.
    if (auto* organSender = changeHub().view<OrganLayerSender>()) {
        organSender->SendOrganLayer(channel, layer, parameter, value);
    } else {
        (void)NRPN_Module::Send_NRPN_LayerSTQH7(channel, layer, parameter, value);
    }
}

}  // namespace

bool MixerShowsEdit(const Change& change) {
    if (change.subject != Subject::Layer || change.channel != editState().CUR_CHANNEL) return false;
    return change.channel >= 0 && change.channel < Program_Banks_Module::kEditChannels &&
           !editState().QH7_MODE[static_cast<std::size_t>(change.channel)];
}

bool TableShowsEdit(const Change& change) { return MixerShowsEdit(change) && changeHub().isOpen<LRMakeWindow>(); }

std::optional<int> MixerColumnParameter(int column) {
    if (column < 0 || column >= kMixerColumns) return std::nullopt;
    const int parameter = editState().PARAMLAY[static_cast<std::size_t>(column)];
    if (parameter < 0 || parameter >= LayerIntClass::kParameterCount) return std::nullopt;
    return parameter;
}

platform::Timer& AlgorithmRequestTimer() {
    std::unique_ptr<platform::Timer>& timer = editingState().requestTimer;
    if (!timer) {
        timer = platform::makeTimer();
        timer->setPeriod(kAlgorithmRequestDelayMs);
        timer->setAction(
            [] { DumpReq_Module::ASK_ALG(0, editingState().requestChannel, editingState().requestLayer); });
    }
    return *timer;
}

void LAY_Parameter(int channel, int layer, int parameter, int value) {
    if (channel < 0 || channel >= Program_Banks_Module::kEditChannels) return;
    if (layer < 0 || layer >= ZR5ProgClass::kLayerSlots) return;
    if (parameter < 0 || parameter >= LayerIntClass::kParameterCount) return;
    ZR5ProgClass* program = editState().ZR5EDIT[static_cast<std::size_t>(channel)].get();
    if (!program) return;
    LayerIntClass& l = *program->LAY_X[static_cast<std::size_t>(layer)];
    l.DAT_L[static_cast<std::size_t>(parameter)] = value;

    if (editState().QH7_MODE[static_cast<std::size_t>(channel)]) {
        applyOrgan(channel, layer, parameter, value, l);
        return;
    }
    if (parameter == kTimbreShift)
        l.DAT_L[kPitchCoarse] =
            parameterState().PRG_LAY[static_cast<std::size_t>(channel)][static_cast<std::size_t>(layer)][kPitchCoarse];
    refreshViews(channel, layer, parameter, l);
    changeHub().notify({Subject::Layer, channel, layer, parameter, value});

    // Off line nothing is sent, and no algorithm is asked for: no instrument would answer.
    if (!editState().GONOT && !NRPN_Module::Send_NRPN_Layer(channel, layer, parameter, value) && MIDI_Module::OnLine())
        armAlgorithmRequest(channel, layer);
    if (codecState().OFF_LINE) rebuildLayerBytes(*program, layer);
}

}  // namespace Layer_Module
