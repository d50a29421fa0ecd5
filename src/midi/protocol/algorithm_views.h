#pragma once
// The windows that show a received algorithm: the write-algorithm dialog's preview, the algorithm
// window (its input and output buttons, its diagram and its grid of stored algorithms) and the
// layer page's DSP panel and diagram.
//
// The receive announces what it took (Subject::AlgorithmPreview, AlgorithmLayerShown,
// AlgorithmPageShown, AlgorithmGridShown); the application's view listens for the run (Listen) and
// reaches the windows that are open. With none listening nothing is shown. The editing layer asks
// the view attached to the change hub whether the algorithm window is open (view()). Tests listen
// or attach a recording fake.

#include "model/change_hub.h"
#include "platform/byte_buffer.h"

class LayerIntClass;

namespace AlgorithmViews {

class View {
public:
    virtual ~View() = default;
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

struct Listening {
    Subscription preview, layer, page, grid;
};
[[nodiscard]] Listening Listen(View& view);

// The view attached to the change hub, else one with every window closed.
View& view();

}  // namespace AlgorithmViews
