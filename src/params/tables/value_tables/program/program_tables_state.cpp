#include "params/tables/value_tables/program/program_tables_state.h"

namespace {

constinit platform::HeldPart<ProgramTablesState> held("The program tables' state");

}  // namespace

ProgramTablesState& programTablesState() { return held.get(); }

platform::HeldPart<ProgramTablesState>& heldProgramTablesState() { return held; }
