/*
 * Keeps the one holder of the setup controls' state, constant-initialized so that code running
 * before main finds it constructed.
 */
#include "params/tables/value_tables/setup_controls/setup_controls_state.h"

namespace {

constinit platform::HeldPart<SetupControlsState> setupControlsStateHeld("The setup controls' state");

}  // namespace

SetupControlsState& setupControlsState() { return setupControlsStateHeld.get(); }

platform::HeldPart<SetupControlsState>& heldSetupControlsState() { return setupControlsStateHeld; }
