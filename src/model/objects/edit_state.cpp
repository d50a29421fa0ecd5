#include "model/objects/edit_state.h"

#include <memory>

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

// Rebuilt in place, as the parameter state is: the object keeps its address, which its parts' holders
// keep, and no whole state can be assigned over it (the setup in edit takes no whole setup).
void resetEditState() {
    EditState& state = editState();
    std::destroy_at(&state);
    std::construct_at(&state);
}
