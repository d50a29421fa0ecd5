/*
 * Answers a received algorithm for the layer page: one method reports whether that window is open,
 * the other refills the page's display and then redraws its diagram.
 */
#include "app/algorithm_views_app.h"

#include "editing/layer/dsp_dispatch.h"
#include "editing/layer/layer_page_window.h"
#include "model/change_hub.h"

namespace app {

bool AlgorithmViewsApp::LayerPageOpen() const { return Declaration_Module::LAYR_Win(); }

void AlgorithmViewsApp::LayerPageShowAlgorithm(int channel, int layer) {
    auto* page = changeHub().view<Alg_Fun_Module::DspLayerPage>();
    if (page == nullptr) return;
    page->DisplayFunction(channel, layer);
    page->reDrawDiagram();
}

void attachAlgorithmViews() {
    // Static because the hub receives its address, which must stay valid after this call returns.
    static AlgorithmViewsApp views;
    changeHub().attach<AlgorithmViews::View>(&views);
}

}  // namespace app
