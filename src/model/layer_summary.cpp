// The layer summary tile of one layer of the program in edit: what the program common page shows
// of each layer.

#include <array>
#include <string>

#include "model/edit_state.h"
#include "model/layer_object.h"
#include "model/layer_summary_view.h"
#include "model/program_in_edit.h"

namespace {

constexpr int kTiles = LayerSummary::kTiles;
constexpr int kKeyMap1 = 0;
constexpr int kKeyMap2 = 1;
constexpr int kStereo = 6;
constexpr int kGain = 76;
constexpr int kZoneLow = 106;
constexpr int kZoneHigh = 107;
// The order is that of Set_ASR: delay, attack and release of ASR 1 (88 to 90), then of ASR 2 (93
// to 95).
constexpr std::array<int, 6> kEnvelope{88, 89, 90, 93, 94, 95};

}  // namespace

// Redraws one tile from the layer's current values. Nothing happens for a channel other than the
// current one or while QH7on is set, and the range check keeps a bad layer number from indexing
// LAY_X.
void ZR5ProgClass::Set_Summary(int channel, int layer) {
    if (channel != editState().CUR_CHANNEL || QH7on) return;
    if (layer < 0 || layer >= kTiles) return;
    const LayerIntClass& l = *LAY_X[static_cast<std::size_t>(layer)];
    auto v = [&l](int n) { return l.DAT_L[static_cast<std::size_t>(n)]; };
    LayerSummary::Set_NameCap(channel, layer, l.Layer_Name);
    LayerSummary::Set_KeyMap(channel, layer, 0, v(kKeyMap1));
    // A layer whose stereo value is 0 shows 0 here, so a key map 2 number still stored in it does
    // not appear as if in use.
    LayerSummary::Set_KeyMap(channel, layer, 1, v(kStereo) > 0 ? v(kKeyMap2) : 0);
    LayerSummary::Set_Gain(channel, layer, std::to_string(v(kGain)) + " dB");
    LayerSummary::Set_KeyZone(channel, layer, v(kZoneLow), v(kZoneHigh));
    std::array<int, 6> envelope{};
    for (std::size_t i = 0; i < envelope.size(); ++i) envelope[i] = v(kEnvelope[i]);
    LayerSummary::Set_ASR(channel, layer, envelope);
}
