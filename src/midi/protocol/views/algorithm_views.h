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

#include "model/views/algorithm_view.h"
#include "platform/data/byte_buffer.h"

class LayerIntClass;

namespace AlgorithmViews {

using View = ::AlgorithmView;

using Listening = ::AlgorithmListening;

// The view attached to the change hub, else one with every window closed.
View& view();

}  // namespace AlgorithmViews
