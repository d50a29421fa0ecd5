/*
 * Keeps one static holder, through which both accessors reach the same state.
 */
#include "model/objects/programs_in_edit/programs_in_edit_state.h"

namespace {

// Constant initialization readies the holder before any dynamic initializer runs.
constinit platform::HeldPart<ProgramsInEditState> programsInEditStateHeld("The programs in edit's state");

}  // namespace

ProgramsInEditState& programsInEditState() { return programsInEditStateHeld.get(); }

platform::HeldPart<ProgramsInEditState>& heldProgramsInEditState() { return programsInEditStateHeld; }
