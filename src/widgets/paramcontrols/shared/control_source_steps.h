#pragma once
// Stepping through control-source numbers: the parameters whose values are control sources, and the
// runs of source numbers that name nothing, which a single step jumps over.

namespace ParamControls {

// Layer parameters 9, 14, 17, 83, 86, 91, 98 and 104.
bool isControlSource(int parameter);

// A value reached by a step in `direction` (1 up, -1 down). A value inside a run of unnamed source
// numbers (38..42, 128, 133..251, 256..1000) becomes the first number past the run in that direction
// (43 or 37, 129 or 127, 252 or 132, and up from the last named source round to the first: 0 or
// 255); any other value, and any value for direction 0, stays as it is.
int skipUnnamedSources(int value, int direction);

}  // namespace ParamControls
