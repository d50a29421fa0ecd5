/*
 * Keeps the one holder of the program tables' state, constant-initialised so that other static
 * initialisers find it ready.
 */
#include "params/tables/value_tables/program/program_tables_state.h"

namespace {

constinit platform::HeldPart<ProgramTablesState> programTablesStateHeld("The program tables' state");

}  // namespace

ProgramTablesState& programTablesState() { return programTablesStateHeld.get(); }

platform::HeldPart<ProgramTablesState>& heldProgramTablesState() { return programTablesStateHeld; }
