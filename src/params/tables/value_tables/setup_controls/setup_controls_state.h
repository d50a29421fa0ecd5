#pragma once
// The setup controls' part of the tables' run state (tables_state.h, which composes it): the setup
// controls the start-up builds make. The files of this folder reach it through
// setupControlsState(); the rest of the program through tablesState() or parameterState().

#include <array>
#include <memory>

#include "params/control/parameter_control.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "platform/held_part.h"

struct SetupControlsState {
    // The setup controls (New_SetupModule), indexed by setup parameter number.
    std::array<std::unique_ptr<StSVirPRGCont>, New_SetupModule::kSetupControlSlots> STPPAR{};
    bool Initialize_STSSTP_IF_OK = false;  // set once the layout pass has run
    bool STSSTP_onFirstRead = false;       // the start-up asked for the build on the first read of a control
};

// Handed over by the tables' state when it is made (platform/held_part.h).
SetupControlsState& setupControlsState();
platform::HeldPart<SetupControlsState>& heldSetupControlsState();
