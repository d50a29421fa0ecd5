// The record of the layer summary tiles and the announcement of each field recorded.

#include <cstddef>

#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/layer_summary_view.h"

namespace LayerSummary {

namespace {

bool validLayer(int layer) { return layer >= 0 && layer < kTiles; }

bool validChannel(int channel) { return channel >= 0 && channel < ObjectKinds::kChannels; }

Tile& at(int layer) { return editState().LayerTiles[static_cast<std::size_t>(layer)]; }

void announce(int channel, int layer, TileField field) {
    changeHub().notify({Subject::LayerTile, channel, layer, field});
}

}  // namespace

const Tile& tile(int layer) {
    static const Tile empty;
    return validLayer(layer) ? at(layer) : empty;
}

void Set_NameCap(int channel, int layer, const std::string& name) {
    if (!validLayer(layer)) return;
    at(layer).name = name;
    announce(channel, layer, kTileName);
}

void Set_KeyMap(int channel, int layer, int which, int keyMap) {
    if (!validLayer(layer) || which < 0 || which > 1) return;
    at(layer).keyMaps[static_cast<std::size_t>(which)] = keyMap;
    announce(channel, layer, which == 0 ? kTileKeyMap1 : kTileKeyMap2);
}

void Set_Gain(int channel, int layer, const std::string& text) {
    if (!validLayer(layer)) return;
    at(layer).gain = text;
    announce(channel, layer, kTileGain);
}

void Set_KeyZone(int channel, int layer, int first, int second) {
    if (!validLayer(layer)) return;
    at(layer).zone = {first, second};
    announce(channel, layer, kTileKeyZone);
}

void Set_ASR(int channel, int layer, const std::array<int, 6>& values) {
    if (!validLayer(layer)) return;
    at(layer).asr = values;
    announce(channel, layer, kTileASR);
}

void NoteSummaryAsked(int channel) {
    if (validChannel(channel)) editState().LayerEditedSinceSummaryAsked[static_cast<std::size_t>(channel)] = false;
}

void NoteLayerEditSent(int channel) {
    if (validChannel(channel)) editState().LayerEditedSinceSummaryAsked[static_cast<std::size_t>(channel)] = true;
}

bool LayerEditedSinceSummaryAsked(int channel) {
    return validChannel(channel) && editState().LayerEditedSinceSummaryAsked[static_cast<std::size_t>(channel)];
}

}  // namespace LayerSummary
