#include "editing/core/transfer_status.h"
#pragma once
// The windows that show a received algorithm, as the run has them: while the layer page is open,
// a received algorithm of its channel's current layer refills its DSP control panel and repaints
// its diagram. The algorithm window and the write-algorithm dialog are not built yet, so they count
// as closed.


namespace app {

class AlgorithmViewsApp final : public AlgorithmViews::View {
public:
    bool LayerPageOpen() const override;
    void LayerPageShowAlgorithm(int channel, int layer) override;
};

// The one instance, attached to the change hub when the application object is made.
void attachAlgorithmViews();

}  // namespace app
