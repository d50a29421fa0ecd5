/*
 * Defines the shared program-page controls and resets them in place, so the addresses of STSCOM's
 * elements stay the same.
 */
#include "params/tables/program_page_controls.h"

namespace New_ProgramModule {

std::array<StSVirPRGCont, kProgramCommonControls> STSCOM;
StSVirPRGCont* STSACT = nullptr;
bool ACT_READY = false;

void resetProgramPageControls() {
    for (StSVirPRGCont& control : STSCOM) control = StSVirPRGCont{};
    STSACT = nullptr;
    ACT_READY = false;
}

}  // namespace New_ProgramModule
