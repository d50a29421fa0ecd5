#pragma once
// What a layer summary tile shows of an edited layer value, derived where the tile is drawn: the
// program common page's summary hears the store's Subject::Layer changes while it is open and
// redraws the one field of the edited layer's tile that the parameter shows, read from the store.
// Received summaries and layer displays reach the tiles through the tile record instead
// (LayerSummary::ShowTileField).

#include <array>
#include <cstddef>
#include <string>

#include "editing/layer/layer_values_in_store.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/layer_summary_view.h"
#include "model/parameters/layer_parameter_description.h"
#include "model/parameters/parameter_store.h"

namespace LayerSummary {

// Only the current channel's standard program shows its layers on the tiles, one tile per layer.
inline bool TilesShowEdit(const Change& change) {
    return change.subject == Subject::Layer && TilesShowLayer(change.channel, change.layer);
}

// Calls the sink's setter of the tile field that the edited parameter shows (TileFieldOf), with the
// layer's values as the store holds them: key map 1; key map 2 (0 on a mono layer) for key map 2 or
// stereo; the gain text, the level and " dB"; the key zone; the six ASR thumbnail values. Nothing
// for any other parameter or a change the tiles do not show.
template <class Sink>
void ShowLayerEdit(Sink& sink, const Change& change) {
    using namespace layer_parameters;
    if (!TilesShowEdit(change)) return;
    const int channel = change.channel;
    const int layer = change.layer;
    auto v = [channel, layer](int n) {
        return parameter_store::parameterStore().value(Layer_Module::LayerKey(channel, layer, n)).value_or(0);
    };
    switch (TileFieldOf(change.parameter)) {
        case kTileKeyMap1: sink.Set_KeyMap(layer, 0, ShownKeyMap(0, v)); break;
        case kTileKeyMap2: sink.Set_KeyMap(layer, 1, ShownKeyMap(1, v)); break;
        case kTileGain: sink.Set_Gain(layer, std::to_string(v(kLevel)) + " dB"); break;
        case kTileKeyZone: sink.Set_KeyZone(layer, v(kKeyZoneLow), v(kKeyZoneHigh)); break;
        case kTileASR: {
            std::array<int, std::size(kAsrThumbnail)> asr{};
            for (std::size_t i = 0; i < asr.size(); ++i) asr[i] = v(kAsrThumbnail[i]);
            sink.Set_ASR(layer, asr);
            break;
        }
        default: break;
    }
}

}  // namespace LayerSummary
