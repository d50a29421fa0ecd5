/*
 * Keeps one function-local state; a reset assigns over it, so references stay valid.
 */
#include "editing/core/state/editing_state.h"

EditingState& editingState() {
    static EditingState state;
    return state;
}

void resetEditingState() {
    editingState() = EditingState{};
}
