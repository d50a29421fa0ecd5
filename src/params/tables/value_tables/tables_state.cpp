#include "params/tables/value_tables/tables_state.h"

namespace {

constinit platform::HeldPart<TablesState> tablesStateHeld("The tables' state");

}  // namespace

TablesState& tablesState() { return tablesStateHeld.get(); }

void holdTablesState(TablesState& state) {
    tablesStateHeld.hold(state);
    heldProgramTablesState().hold(state);
    heldSetupControlsState().hold(state);
    heldSetupValuesState().hold(state);
    heldMasterTablesState().hold(state);
}

void makeTablesStateWith(void (*make)()) {
    tablesStateHeld.makeWith(make);
    heldProgramTablesState().makeWith(make);
    heldSetupControlsState().makeWith(make);
    heldSetupValuesState().makeWith(make);
    heldMasterTablesState().makeWith(make);
}
