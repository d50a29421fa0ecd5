#include "params/tables/value_tables/tables_state.h"

namespace {

constinit platform::HeldPart<TablesState> held("The tables' state");

}  // namespace

TablesState& tablesState() { return held.get(); }

void holdTablesState(TablesState& state) {
    held.hold(state);
    heldProgramTablesState().hold(state);
    heldSetupControlsState().hold(state);
    heldSetupValuesState().hold(state);
    heldMasterTablesState().hold(state);
}

void makeTablesStateWith(void (*make)()) {
    held.makeWith(make);
    heldProgramTablesState().makeWith(make);
    heldSetupControlsState().makeWith(make);
    heldSetupValuesState().makeWith(make);
    heldMasterTablesState().makeWith(make);
}
