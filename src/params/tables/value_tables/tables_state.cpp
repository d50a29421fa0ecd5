#include "params/tables/value_tables/tables_state.h"

namespace {

constinit platform::HeldPart<TablesState> held("The tables' state");

}  // namespace

TablesState& tablesState() { return held.get(); }

platform::HeldPart<TablesState>& heldTablesState() { return held; }
