#include "model/objects/edit_state.h"

namespace {

// The one instance, its parts handed to their subfolders.
EditState& madeEditState() {
    static EditState state;
    heldEffectNamesState().hold(state);
    heldProgramsInEditState().hold(state);
    heldObjectStoreState().hold(state);
    heldChainsInEditState().hold(state);
    return state;
}

void makeEditState() { (void)editState(); }

// Before the run starts: a subfolder that asks for its part first has the whole state made.
[[maybe_unused]] const bool editStateMakers =
    (heldEffectNamesState().makeWith(&makeEditState), heldProgramsInEditState().makeWith(&makeEditState),
     heldObjectStoreState().makeWith(&makeEditState), heldChainsInEditState().makeWith(&makeEditState), true);

}  // namespace

EditState& editState() {
    static EditState& state = madeEditState();
    return state;
}

void resetEditState() { editState() = EditState{}; }
