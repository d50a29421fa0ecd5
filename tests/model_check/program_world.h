#pragma once
// The programs in edit of a few channels, driven as a user and the instrument drive them: edits of
// the program common, layer and organ values by their controls, whole programs and single sections
// received from the simulated instrument, and the copies that must agree with the store after
// each step.

#include <functional>
#include <vector>

#include "model_check/model_check.h"
#include "support/simulated_instrument.h"

namespace model_check {

// The channels the sequences use: few, so that steps meet on the same programs.
inline constexpr int kCheckedChannels = 3;

// What the steps need of the test that runs them.
struct ProgramBench {
    std::function<void()> deliver;                     // every message and answer arrives
    std::function<sim::SimulatedInstrument&()> instrument;
    std::function<bool(int channel)> readWholeProgram;  // as a window reads it; true when it ended
};

// The steps on the programs in edit.
std::vector<StepKind> programSteps(const ProgramBench& bench);

// Each copy of a program value the editor keeps, against the store: the common page's values, the
// program's expanded common values and the bytes derived from them, the effect ids, the bounds
// that follow other values, the layers' values and the blocks derived from them, the organ values
// and the organ block; and the instrument's copy of the values it models, which the edits sent it.
std::vector<Agreement> programAgreements(const ProgramBench& bench);

}  // namespace model_check
