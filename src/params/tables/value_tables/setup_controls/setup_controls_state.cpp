#include "params/tables/value_tables/setup_controls/setup_controls_state.h"

namespace {

constinit platform::HeldPart<SetupControlsState> held("The setup controls' state");

}  // namespace

SetupControlsState& setupControlsState() { return held.get(); }

platform::HeldPart<SetupControlsState>& heldSetupControlsState() { return held; }
