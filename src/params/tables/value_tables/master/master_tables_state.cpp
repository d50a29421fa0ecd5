/*
 * Keeps the one held part with the master tables' state; one accessor gives the state, the other
 * its holder.
 */
#include "params/tables/value_tables/master/master_tables_state.h"

namespace {

constinit platform::HeldPart<MasterTablesState> masterTablesStateHeld("The master tables' state");

}  // namespace

MasterTablesState& masterTablesState() { return masterTablesStateHeld.get(); }

platform::HeldPart<MasterTablesState>& heldMasterTablesState() { return masterTablesStateHeld; }
