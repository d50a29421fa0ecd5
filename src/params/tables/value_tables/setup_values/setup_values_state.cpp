/*
 * Gives access to the setup values' state through one holder, constant-initialised and so ready
 * before dynamic initialisation.
 */
#include "params/tables/value_tables/setup_values/setup_values_state.h"

namespace {

constinit platform::HeldPart<SetupValuesState> setupValuesStateHeld("The setup values' state");

}  // namespace

SetupValuesState& setupValuesState() { return setupValuesStateHeld.get(); }

platform::HeldPart<SetupValuesState>& heldSetupValuesState() { return setupValuesStateHeld; }
