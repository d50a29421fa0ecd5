#pragma once
// The windows that show a received algorithm: the write-algorithm dialog's preview, the algorithm
// window and the layer page's DSP panel and diagram. With none attached to the change hub no window
// is open and nothing is shown.

#include "model/core/change_hub.h"
#include "platform/data/byte_buffer.h"

class LayerIntClass;

class AlgorithmView {
public:
    virtual ~AlgorithmView() = default;
    // The write-algorithm dialog: whether it is open, and its preview of a packed algorithm.
    virtual bool WriteAlgOpen() const { return false; }
    virtual void WriteAlgSetAlg(const platform::ByteBuffer& /*packed*/) {}
    // The algorithm window: whether it is open; it shows the input and output counts of a layer on
    // its buttons and repaints its diagram; it redraws its grid of stored algorithms.
    virtual bool AlgWindowOpen() const { return false; }
    virtual void AlgWindowShowLayer(const LayerIntClass& /*layer*/) {}
    virtual void AlgGridRedraw() {}
    // The layer page: whether it is open; its DSP panel shows the functions of a layer of a
    // channel, then its diagram repaints.
    virtual bool LayerPageOpen() const { return false; }
    virtual void LayerPageShowAlgorithm(int /*channel*/, int /*layer*/) {}
};
// The receive announces what it took (Subject::AlgorithmPreview, AlgorithmLayerShown,
// AlgorithmPageShown, AlgorithmGridShown); the view listening reaches the windows that are open.
struct AlgorithmListening {
    Subscription preview, layer, page, grid;
};
[[nodiscard]] AlgorithmListening Listen(AlgorithmView& view);
