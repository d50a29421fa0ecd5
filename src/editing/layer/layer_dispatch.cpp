#include "editing/layer/layer_dispatch.h"

#include <memory>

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
constexpr int kOrganXPoseOffset = 40;
constexpr std::array<int, 6> kAsrParameters{88, 89, 90, 93, 94, 95};


bool isAsr(int parameter) {
    for (int n : kAsrParameters)
        if (n == parameter) return true;
    return false;
}

void showOnSummary(LayerSummaryTiles& summaryTiles, int layer, int parameter, const LayerIntClass& l) {
    auto v = [&l](int n) { return l.DAT_L[static_cast<std::size_t>(n)]; };
    if (parameter == kKeyMap1) {
        summaryTiles.Set_KeyMap(layer, 0, v(kKeyMap1));
    } else if (parameter == kKeyMap2 || parameter == kStereo) {
        // A mono layer shows no second key map.
        summaryTiles.Set_KeyMap(layer, 1, v(kStereo) >= 1 ? v(kKeyMap2) : 0);
    } else if (parameter == kLevel) {
        summaryTiles.Set_Gain(layer, std::to_string(v(kLevel)) + " dB");
    } else if (parameter == kZoneLow || parameter == kZoneHigh) {
        summaryTiles.Set_KeyZone(layer, v(kZoneLow), v(kZoneHigh));
    } else if (isAsr(parameter)) {
        std::array<int, 6> asr{};
        for (std::size_t i = 0; i < asr.size(); ++i) asr[i] = v(kAsrParameters[i]);
        summaryTiles.Set_ASR(layer, asr);
    }
}

// The key-map and stereo cells of a row; false when the parameter is none of them.
bool showOnRowCells(LayerRowCells& cells, int layer, int parameter, int value) {
    switch (parameter) {
        case kKeyMap1: cells.ShowKeyMap1(layer, value); return true;
        case kKeyMap2: cells.ShowKeyMap2(layer, value); return true;
        case kStereo:
            cells.ShowStereo(layer, value);
            cells.SetKeyMap2Visible(layer, value != 0);
            return true;
        default: return false;
    }
}

void showOnMixer(LayerMixerCells& mixerCells, int layer, int parameter, int value) {
    if (showOnRowCells(mixerCells, layer, parameter, value)) return;
    for (int column = 0; column < LayerMixerCells::kColumns; ++column)
        if (mixerCells.ColumnParameter(column) == parameter) mixerCells.ShowColumnValue(column, layer, value);
}

void refreshViews(int channel, int layer, int parameter, int value, const LayerIntClass& l) {
    if (channel != editState().CUR_CHANNEL) return;
    const ChangeHub& hub = changeHub();
    if (auto* summaryTiles = hub.view<LayerSummaryTiles>()) showOnSummary(*summaryTiles, layer, parameter, l);
    if (auto* mixerCells = hub.view<LayerMixerCells>()) showOnMixer(*mixerCells, layer, parameter, value);
    auto* tableCells = hub.view<LayerTableCells>();
    if (tableCells && hub.isOpen<LRMakeWindow>()) showOnRowCells(*tableCells, layer, parameter, value);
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
    refreshViews(channel, layer, parameter, value, l);
    changeHub().notify({Subject::Layer, channel, layer, parameter, value});

    // Off line nothing is sent, and no algorithm is asked for: no instrument would answer.
    if (!editState().GONOT && !NRPN_Module::Send_NRPN_Layer(channel, layer, parameter, value) && MIDI_Module::OnLine())
        armAlgorithmRequest(channel, layer);
    if (codecState().OFF_LINE) rebuildLayerBytes(*program, layer);
}

}  // namespace Layer_Module
