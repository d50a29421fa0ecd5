#include "params/tables/value_tables/setup_values/setup_values_state.h"

namespace {

constinit platform::HeldPart<SetupValuesState> held("The setup values' state");

}  // namespace

SetupValuesState& setupValuesState() { return held.get(); }

platform::HeldPart<SetupValuesState>& heldSetupValuesState() { return held; }
