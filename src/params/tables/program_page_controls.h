#pragma once
// Parameter controls shared with the program pages: the program-common controls, indexed by
// parameter number (the control under index n has xIndex n), and the active control, the one under
// the pointer, to which keys go.

#include <array>

#include "params/control/parameter_control.h"

namespace New_ProgramModule {

inline constexpr int kProgramCommonControls = 301;  // indices 0..300

extern std::array<StSVirPRGCont, kProgramCommonControls> STSCOM;
extern StSVirPRGCont* STSACT;  // the active control; valid while ACT_READY
extern bool ACT_READY;

// Back to the start-up state: fresh program-common controls, no active control.
void resetProgramPageControls();

}  // namespace New_ProgramModule
