#include "model/objects/edit_state.h"

EditState& editState() {
    static EditState state;
    return state;
}

void resetEditState() { editState() = EditState{}; }
