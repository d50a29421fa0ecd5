#include "widgets/paramcontrols/shared/control_source_steps.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "model/parameters/layer_parameter_description.h"

namespace ParamControls {

namespace {

// A run of unnamed numbers and where a step up into it lands: past its end, or, above the last
// named source, round to the first source.
struct Run {
    int first;
    int last;
    int above;
};
constexpr std::array<Run, 4> kUnnamedRuns{{{38, 42, 43}, {128, 128, 129}, {133, 251, 252}, {256, 1000, 0}}};

}  // namespace

bool isControlSource(int parameter) {
    return std::find(std::begin(layer_parameters::kControlSourceSteps), std::end(layer_parameters::kControlSourceSteps),
                     parameter) != std::end(layer_parameters::kControlSourceSteps);
}

int skipUnnamedSources(int value, int direction) {
    for (const Run& run : kUnnamedRuns) {
        if (value < run.first || value > run.last) continue;
        if (direction > 0) return run.above;
        if (direction < 0) return run.first - 1;
    }
    return value;
}

}  // namespace ParamControls
