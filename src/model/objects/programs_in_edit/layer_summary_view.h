#pragma once
// The layer summary of the program common page, as the core sees it: one row button per layer
// (rows 0 to 31) and the record of the last layer shown, which the page attaches while it is open
// (with none attached nothing is shown), and the record of the tiles' contents, which the page
// listens to while it is open.

#include <array>
#include <string>
#include <vector>

#include "codec/object_kinds.h"
#include "model/core/change_hub.h"
#include "model/parameters/layer_parameter_description.h"

namespace LayerSummary {

class View {
public:
    virtual ~View() = default;
    // Shows or hides row button `row` (LYR(row)).
    virtual void SetRowVisible(int row, bool visible) = 0;
    // Records the last layer index, places and shows rows 0 to `last`, updates the scroll bar.
    virtual void Set_BLayers(int last) = 0;
};

// The contents of the tile of each layer (0..31), as the program common page's layer summary shows
// them: each setter records one field of a tile of the current channel's program and announces it
// as a Subject::LayerTile change (channel, layer, parameter = the field); the page redraws that
// field from the record (ShowTileField, where the tiles are drawn). A layer outside 0..31 records
// nothing. The record holds the values a received summary and a layer displayed fill in, not the
// texts the tiles make of them; an edit of a layer value is not recorded here: the page draws it
// from the store as it hears the edit. The record notes only which fields
// were edited after they were recorded, so that a reader with the page closed (the spoken layer
// information) takes those from the store too.
enum TileField { kTileName, kTileKeyMap1, kTileKeyMap2, kTileGain, kTileKeyZone, kTileASR, kTileFields };

struct Tile {
    std::string name;
    std::array<int, 2> keyMaps{};  // key map 1, key map 2
    int gain = 0;                  // the level in dB
    std::array<int, 2> zone{};     // first and second key
    std::array<int, 6> asr{};      // delay, attack and release of ASR 1, then of ASR 2
    std::array<bool, kTileFields> edited{};  // the field's layer values were edited after it was recorded
};

inline constexpr int kTiles = ObjectKinds::kLayers;  // one tile per layer

// The record (editState().LayerTiles); a layer outside 0..31 reads an empty tile.
const Tile& tile(int layer);

void Set_NameCap(int channel, int layer, const std::string& name);
void Set_KeyMap(int channel, int layer, int which, int keyMap);  // which: 0 key map 1, 1 key map 2
void Set_Gain(int channel, int layer, int level);  // level: the layer's level in dB
void Set_KeyZone(int channel, int layer, int first, int second);
void Set_ASR(int channel, int layer, const std::array<int, 6>& values);

// The tile field layer parameter `parameter` shows: key map 1; key map 2 for key map 2 and stereo;
// the gain for the level; the key zone for its two keys; the ASR thumbnail for its six values;
// kTileFields for any other parameter.
TileField TileFieldOf(int parameter);
// The tiles show the layers of the current channel's standard program: an edit of a layer value
// elsewhere (another channel, an organ-mode program, a layer outside 0..31) is not on them.
bool TilesShowLayer(int channel, int layer);
// The key map a tile shows as key map `which` (0 or 1), from the layer's values read through
// `v(parameter)`: key map 2 only on a stereo layer, 0 (none) on a mono one.
template <class Read>
int ShownKeyMap(int which, const Read& v) {
    using namespace layer_parameters;
    if (which == 0) return v(kKeyMap1);
    return v(kStereo) >= 1 ? v(kKeyMap2) : 0;
}

// Notes that layer value `parameter` of `layer` on `channel` was edited: when the tiles show the
// layer, the field it shows reads the layer's values from now on, until the field is recorded again.
void NoteTileValueEdited(int channel, int layer, int parameter);

// A summary shows what the instrument held when it answered, so a layer edit sent after the summary
// was asked for is not in it: its tiles would show the value from before the edit. The request
// notes the ask, the layer sender each edit, and the receiver asks again when an edit came between.
// A channel outside 0..15 notes nothing and reads no edit.
void NoteSummaryAsked(int channel);
void NoteLayerEditSent(int channel);
bool LayerEditedSinceSummaryAsked(int channel);

}  // namespace LayerSummary

namespace LayerSummary {

// The spoken list interface's layer rows of the "Edit Program" page: one row per layer, "Layer "
// j + 1, a blank and name j, for j from 0 to `last` (-1 for none). It listens while it runs
// (Subject::SpokenLayers).
class SpokenLayerList {
public:
    virtual ~SpokenLayerList() = default;
    virtual void ADD_LAYERS(const std::string& heading, const std::vector<std::string>& names, int last) = 0;
    virtual void SetControlFocus() {}
};

// The layer rows Subject::SpokenLayers carries.
struct LayerRows {
    std::string heading;
    std::vector<std::string> names;
    int last = -1;
};
// The list hears the rows (ADD_LAYERS), then takes the focus.
[[nodiscard]] Subscription Listen(SpokenLayerList& list);
void ShowSpokenLayers(const std::string& heading, const std::vector<std::string>& names, int last);

}  // namespace LayerSummary
