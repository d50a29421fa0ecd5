#pragma once
// What the algorithm editor sends to the instrument for the algorithm of a layer of a channel's
// program in edit (object 11): editing starts and ends, one input-count, output-count, output-mode
// or connection change, a whole algorithm taken from a structure template, and the requests that
// bring the layer and its algorithm back. Every value is checked against its range first; a value
// outside it sends nothing. Off line nothing is sent and nothing is asked for; a template still
// becomes the local algorithm of the layer.

#include <string>

#include "model/algorithm/algorithm_connections.h"
#include "platform/dialogs/problem.h"

namespace AlgorithmEditSends {

using algorithm_connections::kStages;
inline constexpr int kConnections = 10;  // first inputs of rows 0..4, then their second inputs

// Algorithm editing of the layer starts or ends.
void Enter(int channel, int layer);
void Leave(int channel, int layer);

// Stage 0..3 takes a second input (value 1) or not (0): one step up or down.
void InputCount(int channel, int layer, int stage, int value);
// Stage 0..3 gives two outputs (value 1) or one (0): one step up or down.
void OutputCount(int channel, int layer, int stage, int value);
// The output mode 0 or 1.
void OutputMode(int channel, int layer, int mode);
// Connection `n` (0..9) moves from source `from` to source `to`: one step of +1 or -1 for each
// source between them, so that the instrument ends on `to` however far the control jumped; the
// same source sends nothing.
void ConnectionSteps(int channel, int layer, int n, int from, int to);

// The algorithm record of a structure template's text goes to the instrument as the layer's
// algorithm and is taken as if it had been received. A text with no algorithm record sends
// nothing and answers why.
[[nodiscard]] platform::Outcome SendTemplate(int channel, int layer, const std::string& text);

// Asks for the layer's algorithm; the layer's section and then its algorithm.
void RequestAlgorithm(int channel, int layer);
void RequestLayerAndAlgorithm(int channel, int layer);

}  // namespace AlgorithmEditSends
