#pragma once
// The setup values' part of the tables' run state (tables_state.h, which composes it): the values
// of the setup in edit. The files of this folder reach it through setupValuesState(); the rest of
// the program through tablesState() or parameterState(), which hold it.

#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "platform/held_part.h"

struct SetupValuesState {
    // (zone, parameter); see setup_value_array.h. No initialiser: the one instance has static
    // storage and the run state value-initialises it, so it starts as zeros.
    New_SetupModule::SetupValueTable STP_PAR;
};

// Handed over by the tables' state when it is made (platform/held_part.h).
SetupValuesState& setupValuesState();
platform::HeldPart<SetupValuesState>& heldSetupValuesState();
