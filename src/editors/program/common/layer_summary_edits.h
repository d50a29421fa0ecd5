#pragma once
// What a layer summary tile shows, derived where the tile is drawn: the program common page's
// summary hears, while it is open, the tile record's Subject::LayerTile changes (a received summary,
// a layer displayed) and redraws the field named from the record's values (ShowTileField), and the
// store's Subject::Layer changes and redraws the one field of the edited layer's tile that the
// parameter shows, read from the store (ShowLayerEdit). Both make the gain's text the same way
// (TileGainText).

#include <array>
#include <cstddef>
#include <string>

#include "editing/layer/layer_values_in_store.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_summary_view.h"
#include "model/parameters/layer_parameter_description.h"
#include "model/parameters/parameter_store.h"
#include "params/text/value_lists.h"

namespace LayerSummary {

// The gain text of a tile: the level in dB, as the level's label shows it ("-6 dB").
inline std::string TileGainText(int level) { return ZR5_Labels_Module::PEPDB(level); }

// Calls the sink's setter of the field a Subject::LayerTile change names, with the recorded values:
// Set_NameCap(layer, name), Set_KeyMap(layer, which, keyMap), Set_Gain(layer, text),
// Set_KeyZone(layer, first, second) or Set_ASR(layer, values).
template <class Sink>
void ShowTileField(Sink& sink, int layer, int field) {
    const Tile& t = tile(layer);
    switch (field) {
        case kTileName: sink.Set_NameCap(layer, t.name); break;
        case kTileKeyMap1: sink.Set_KeyMap(layer, 0, t.keyMaps[0]); break;
        case kTileKeyMap2: sink.Set_KeyMap(layer, 1, t.keyMaps[1]); break;
        case kTileGain: sink.Set_Gain(layer, TileGainText(t.gain)); break;
        case kTileKeyZone: sink.Set_KeyZone(layer, t.zone[0], t.zone[1]); break;
        case kTileASR: sink.Set_ASR(layer, t.asr); break;
        default: break;
    }
}

// Only the current channel's standard program shows its layers on the tiles, one tile per layer.
inline bool TilesShowEdit(const Change& change) {
    return change.subject == Subject::Layer && TilesShowLayer(change.channel, change.layer);
}

// Calls the sink's setter of the tile field that the edited parameter shows (TileFieldOf), with the
// layer's values as the store holds them: key map 1; key map 2 (0 on a mono layer) for key map 2 or
// stereo; the gain text of the level; the key zone; the six ASR thumbnail values. Nothing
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
        case kTileGain: sink.Set_Gain(layer, TileGainText(v(kLevel))); break;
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
