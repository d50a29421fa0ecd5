#pragma once
// The master tables' part of the tables' run state (tables_state.h, which composes it): the master
// controls (built on their first read) and their values. The files of this folder reach it through
// masterTablesState(); the rest of the program through tablesState() or parameterState().

#include "params/tables/value_tables/master/master_parameter_table.h"
#include "params/tables/value_tables/master/master_value_table.h"
#include "platform/held_part.h"

struct MasterTablesState {
    // By master parameter number; see master_parameter_table.h and master_value_table.h.
    New_MasterModule::MasterControls MSTPAR{};
    bool MSTPAR_onFirstRead = false;  // the start-up asked for the build on the first read of a control
    New_MasterModule::MasterValueTable MST_PAR;
};

// Handed over by the tables' state when it is made (platform/held_part.h).
MasterTablesState& masterTablesState();
platform::HeldPart<MasterTablesState>& heldMasterTablesState();
