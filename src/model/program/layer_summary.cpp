// The layer summary tile of one layer of the program in edit: what the program common page shows
// of each layer.

#include <array>
#include <iterator>
#include <string>

#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/layer_summary_view.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/parameters/layer_parameter_description.h"

namespace {

constexpr int kTiles = LayerSummary::kTiles;
using layer_parameters::kAsrThumbnail;
using layer_parameters::kKeyZoneHigh;
using layer_parameters::kKeyZoneLow;
using layer_parameters::kLevel;

}  // namespace

void ZR5ProgClass::Set_Summary(int channel, int layer) {
    // The tile record is kept by layer alone, so a program on another channel would overwrite the
    // tiles of the current one.
    if (channel != editState().CUR_CHANNEL || QH7on) return;
    if (layer < 0 || layer >= kTiles) return;
    const LayerIntClass& l = *LAY_X[static_cast<std::size_t>(layer)];
    auto v = [&l](int n) { return l.DAT_L[static_cast<std::size_t>(n)]; };
    // Each call from here on records one field and announces it at once, so a full pass makes six
    // announcements and a listener may meet a tile that is only partly renewed.
    LayerSummary::Set_NameCap(channel, layer, l.Layer_Name);
    LayerSummary::Set_KeyMap(channel, layer, 0, LayerSummary::ShownKeyMap(0, v));
    LayerSummary::Set_KeyMap(channel, layer, 1, LayerSummary::ShownKeyMap(1, v));
    LayerSummary::Set_Gain(channel, layer, v(kLevel));
    LayerSummary::Set_KeyZone(channel, layer, v(kKeyZoneLow), v(kKeyZoneHigh));
    // The size comes from kAsrThumbnail, and Set_ASR takes exactly six values, so a table of
    // another length does not compile.
    std::array<int, std::size(kAsrThumbnail)> envelope{};
    for (std::size_t i = 0; i < envelope.size(); ++i) envelope[i] = v(kAsrThumbnail[i]);
    LayerSummary::Set_ASR(channel, layer, envelope);
}

namespace LayerSummary {

Subscription Listen(SpokenLayerList& list) {
    // The list is captured by reference and has to outlive the returned subscription.
    return changeHub().subscribe({Subject::SpokenLayers}, [&list](const Change&) {
        const LayerRows* rows = Passing<LayerRows>::current();
        if (rows == nullptr) return;
        list.ADD_LAYERS(rows->heading, rows->names, rows->last);
        list.SetControlFocus();
    });
}

void ShowSpokenLayers(const std::string& heading, const std::vector<std::string>& names, int last) {
    if (!changeHub().isSubscribed(Subject::SpokenLayers)) return;
    const LayerRows rows{heading, names, last};
    // The notification carries only the subject; the listener fetches the rows through Passing, so
    // held must stay in scope until notify returns.
    const Passing<LayerRows> held(rows);
    changeHub().notify({Subject::SpokenLayers});
}

}  // namespace LayerSummary
