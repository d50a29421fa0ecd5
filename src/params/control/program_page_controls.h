#pragma once
// Parameter controls shared with the program pages: the program-common controls, indexed by
// parameter number (the control under index n has xIndex n), and the active control, the one under
// the pointer, to which keys go.

#include <array>

#include "params/control/parameter_control.h"

namespace New_ProgramModule {

inline constexpr int kProgramCommonControls = 301;  // indices 0..300

// The controls (STSCOM), the active control (STSACT, valid while ACT_READY) and ACT_READY are
// members of parameterState() (params/parameter_state.h).

}  // namespace New_ProgramModule
