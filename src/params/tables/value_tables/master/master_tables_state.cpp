#include "params/tables/value_tables/master/master_tables_state.h"

namespace {

constinit platform::HeldPart<MasterTablesState> held("The master tables' state");

}  // namespace

MasterTablesState& masterTablesState() { return held.get(); }

platform::HeldPart<MasterTablesState>& heldMasterTablesState() { return held; }
