#include "editing/core/instrument/transfer_status.h"
#include "model/views/algorithm_view.h"
#pragma once
// The windows that show a received algorithm, as the run has them: while the layer page is open,
// a received algorithm of its channel's current layer refills its DSP control panel and repaints
// its diagram; while the algorithm window is open, a received algorithm of the current layer
// refreshes its toggles and diagram, and a stored algorithm received redraws its grid; while the
// write-algorithm dialog is open, a received algorithm becomes its preview.


namespace app {

class AlgorithmViewsApp final : public AlgorithmView {
public:
    bool AlgWindowOpen() const override;
    void AlgWindowShowLayer(const LayerIntClass& layer) override;
    void AlgGridRedraw() override;
    bool LayerPageOpen() const override;
    void LayerPageShowAlgorithm(int channel, int layer) override;
    bool WriteAlgOpen() const override;
    void WriteAlgSetAlg(const platform::ByteBuffer& packed) override;
};

// The one instance, attached to the change hub when the application object is made.
void attachAlgorithmViews();

}  // namespace app
