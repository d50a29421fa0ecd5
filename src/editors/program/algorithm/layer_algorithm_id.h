#pragma once
// The algorithm id a layer of a channel's program in edit uses now (layer parameter 300), as the
// algorithm bank and the Write Algorithm dialog read it. No Qt.

namespace AlgorithmWindows {

// 0 for a channel or layer outside the value arrays.
int LayerAlgorithmId(int channel, int layer);

}  // namespace AlgorithmWindows
