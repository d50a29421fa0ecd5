#pragma once
// Lets a recording fake of the layer summary tiles (anything with Set_NameCap, Set_KeyMap, Set_Gain,
// Set_KeyZone and Set_ASR taking a layer first) hear the tile record, as the program common page
// does while it is open: each field announced reaches the fake's setter with the recorded values.

#include "model/core/change_hub.h"
#include "model/objects/layer_summary_view.h"

namespace test_support {

template <class Sink>
[[nodiscard]] Subscription listenToTiles(Sink& sink) {
    return changeHub().subscribe({Subject::LayerTile}, [&sink](const Change& change) {
        LayerSummary::ShowTileField(sink, change.layer, change.parameter);
    });
}

}  // namespace test_support
