#pragma once
// Lets a recording fake of the layer summary tiles (anything with Set_NameCap, Set_KeyMap, Set_Gain,
// Set_KeyZone and Set_ASR taking a layer first) hear what the program common page's summary hears
// while it is open: each field of the tile record reaches the fake's setter with the recorded
// values, and each layer edit the tiles show with the values the store holds.

#include "editors/program/common/layer_summary_edits.h"
#include "model/core/change_hub.h"
#include "model/objects/programs_in_edit/layer_summary_view.h"

namespace test_support {

template <class Sink>
[[nodiscard]] Subscription listenToTiles(Sink& sink) {
    return changeHub().subscribe({}, [&sink](const Change& change) {
        if (change.subject == Subject::LayerTile) LayerSummary::ShowTileField(sink, change.layer, change.parameter);
        if (change.subject == Subject::Layer) LayerSummary::ShowLayerEdit(sink, change);
    });
}

}  // namespace test_support
