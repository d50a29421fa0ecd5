// The record of the layer summary tiles and the announcement of each field recorded.

#include <cstddef>

#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_summary_view.h"
#include "model/parameters/layer_parameter_description.h"

namespace LayerSummary {

namespace {

bool validLayer(int layer) { return layer >= 0 && layer < kTiles; }

bool validChannel(int channel) { return channel >= 0 && channel < ObjectKinds::kChannels; }

// Does no range check: callers test the layer with validLayer or TilesShowLayer first.
Tile& at(int layer) { return editState().LayerTiles[static_cast<std::size_t>(layer)]; }

// A field recorded shows the record again until its layer values are edited.
void announce(int channel, int layer, TileField field) {
    // The mark is cleared before the notification, so a listener that reads the tile already finds
    // the field unedited.
    at(layer).edited[static_cast<std::size_t>(field)] = false;
    changeHub().notify({Subject::LayerTile, channel, layer, field});
}

}  // namespace

// A layer out of range gets one shared empty tile, so the reference is valid for any number.
const Tile& tile(int layer) {
    static const Tile empty;
    return validLayer(layer) ? at(layer) : empty;
}

// The setters share one order: check, store, announce, so listeners read the new value. The
// channel is neither checked nor stored; it only travels with the announcement.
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

void Set_Gain(int channel, int layer, int level) {
    if (!validLayer(layer)) return;
    at(layer).gain = level;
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

// Several parameters can share one field: an edit of kStereo counts as an edit of the second key
// map. kTileFields is the answer for a parameter that no tile shows, and must not be used as an
// index into edited.
TileField TileFieldOf(int parameter) {
    using namespace layer_parameters;
    if (parameter == kKeyMap1) return kTileKeyMap1;
    if (parameter == kKeyMap2 || parameter == kStereo) return kTileKeyMap2;
    if (parameter == kLevel) return kTileGain;
    if (parameter == kKeyZoneLow || parameter == kKeyZoneHigh) return kTileKeyZone;
    for (const int n : kAsrThumbnail) {
        if (n == parameter) return kTileASR;
    }
    return kTileFields;
}

bool TilesShowLayer(int channel, int layer) {
    const EditState& state = editState();
    if (channel != state.CUR_CHANNEL || !validLayer(layer)) return false;
    // CUR_CHANNEL itself may lie outside QH7_MODE, so equality with it is not enough for the index
    // below.
    if (channel < 0 || channel >= static_cast<int>(state.QH7_MODE.size())) return false;
    return !state.QH7_MODE[static_cast<std::size_t>(channel)];
}

// Only sets the mark and announces nothing; the next setter call for the same field clears it.
void NoteTileValueEdited(int channel, int layer, int parameter) {
    const TileField field = TileFieldOf(parameter);
    if (field == kTileFields || !TilesShowLayer(channel, layer)) return;
    at(layer).edited[static_cast<std::size_t>(field)] = true;
}

void NoteSummaryAsked(int channel) {
    if (validChannel(channel)) editState().LayerEditedSinceSummaryAsked[static_cast<std::size_t>(channel)] = false;
}

void NoteLayerEditSent(int channel) {
    if (validChannel(channel)) editState().LayerEditedSinceSummaryAsked[static_cast<std::size_t>(channel)] = true;
}

// Reads the mark that NoteLayerEditSent sets and NoteSummaryAsked clears, so the later of the two
// calls decides. A channel out of range answers false.
bool LayerEditedSinceSummaryAsked(int channel) {
    return validChannel(channel) && editState().LayerEditedSinceSummaryAsked[static_cast<std::size_t>(channel)];
}

}  // namespace LayerSummary
