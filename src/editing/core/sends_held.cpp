/*
 * Holds sends through one shared flag, not a count, so holds must not nest.
 */
#include "editing/core/sends_held.h"

#include "model/objects/edit_state.h"

namespace InstrumentSends {

SendsHeld::SendsHeld() { editState().GONOT = true; }

SendsHeld::~SendsHeld() { editState().GONOT = false; }

}  // namespace InstrumentSends
