#pragma once
// The windows that show a received algorithm: the write-algorithm dialog's preview, the algorithm
// window (its input and output buttons, its diagram and its grid of stored algorithms) and the
// layer page's DSP panel and diagram.
//
// Windows implement the interface and attach it to the change hub; with none attached no window is
// open and nothing is shown. Tests attach a recording fake.

#include "model/views/algorithm_view.h"
#include "platform/byte_buffer.h"

class LayerIntClass;

namespace AlgorithmViews {

using View = ::AlgorithmView;

// The view attached to the change hub, else one with every window closed.
View& view();

}  // namespace AlgorithmViews
