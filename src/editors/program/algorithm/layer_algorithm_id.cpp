/*
 * Checks the channel and the layer against the sizes of the value arrays, then reads the layer's
 * algorithm id.
 */
#include "editors/program/algorithm/layer_algorithm_id.h"

#include <cstddef>

#include "model/parameters/layer_parameter_description.h"
#include "params/parameter_state.h"

namespace AlgorithmWindows {

int LayerAlgorithmId(int channel, int layer) {
    // Turns an index into the arrays' size type; the sign tests come first.
    const auto cell = [](int n) { return static_cast<std::size_t>(n); };
    const auto& values = parameterState().PRG_LAY;
    if (channel < 0 || cell(channel) >= values.size()) return 0;
    const auto& layers = values[cell(channel)];
    if (layer < 0 || cell(layer) >= layers.size()) return 0;
    return layers[cell(layer)][cell(layer_parameters::kAlgId)];
}

}  // namespace AlgorithmWindows
