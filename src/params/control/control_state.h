#pragma once
// The controls' part of the params layer's run state (params/parameter_state.h): the program-common
// controls and the active control, to which keys go. The files of params/control reach it through
// controlState(); the rest of the program through parameterState(), which holds it.

#include <array>

#include "params/control/parameter_control.h"
#include "params/control/program_page_controls.h"
#include "platform/held_part.h"

struct ControlState {
    // ---- program page controls (New_ProgramModule)
    std::array<StSVirPRGCont, New_ProgramModule::kProgramCommonControls> STSCOM{};
    StSVirPRGCont* STSACT = nullptr;  // the active control; valid while ACT_READY
    bool ACT_READY = false;
    // The window the active control was made active in, and the window the user's input goes to
    // now: tokens that the user interface gives (null where none does). A key works the active
    // control only when it goes to the control's own window.
    const void* STSACT_WINDOW = nullptr;
    const void* INPUT_WINDOW = nullptr;

    // How a control of the effect panels and of the effect rack shows its value
    // (StSVirPRGCont::SetValueFXF, SetValueFXR): the effects' texts lie above this folder
    // (params/effects), and the params layer's state sets these when it is made. Empty: nothing
    // is shown.
    void (StSVirPRGCont::*showEffectPanelValue)() = nullptr;
    void (StSVirPRGCont::*showEffectRackValue)() = nullptr;
    // How a modulation row's Adjust or Depth cell takes the formats of its row's parameter before it
    // takes its range (StSVirPRGCont::followModulationTarget, params/effects), set the same way.
    // Empty: the cell keeps its formats.
    void (StSVirPRGCont::*followModulationTarget)() = nullptr;
};

// `control` becomes the active control, in the window the input goes to now.
void makeActive(StSVirPRGCont* control);
// The active control when it is ready and lies in the window the input goes to now; else nullptr.
StSVirPRGCont* activeInInputWindow();

// The controls' part of parameterState(), which hands it over (platform/held_part.h).
ControlState& controlState();
platform::HeldPart<ControlState>& heldControlState();
