#pragma once
// The tables' part of the params layer's run state (params/parameter_state.h): it composes the
// parts of its subfolders, the program tables' (program/program_tables_state.h), the master tables'
// (master/master_tables_state.h), the setup controls' (setup_controls/setup_controls_state.h) and
// the setup values' (setup_values/setup_values_state.h), and adds what only the folders above use.
// Each subfolder reaches its own part through its accessor (programTablesState(), ...); the other
// files of params/tables reach the whole through tablesState(); the rest of the program through
// parameterState(), which holds it. The run state is still made and reset as one object.

#include "params/tables/value_tables/master/master_tables_state.h"
#include "params/tables/value_tables/program/program_tables_state.h"
#include "params/tables/value_tables/setup_controls/setup_controls_state.h"
#include "params/tables/value_tables/setup_values/setup_values_state.h"

struct TablesState : ProgramTablesState, SetupControlsState, SetupValuesState, MasterTablesState {
    // ---- the layer parameter catalogue is filled (GEN_StrLayer_Module); see layer_parameter_catalogue.h
    bool LoadVLAYLabels_OK = false;
};

// The tables' part of parameterState(), which hands it over with its parts (platform/held_part.h).
TablesState& tablesState();
void holdTablesState(TablesState& state);
// Names the function that makes the whole run state, for code that asks for a part before it is made.
void makeTablesStateWith(void (*make)());
