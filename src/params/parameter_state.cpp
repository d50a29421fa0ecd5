#include "params/parameter_state.h"

#include <cstring>
#include <memory>


// The object is only ever built in storage that holds zeros (the static instance below, and the
// storage resetParameterState clears), so the members without an initialiser start as zeros without
// being written: the megabyte of tables is not touched before a table is used.
ParameterState::ParameterState() {
    showEffectPanelValue = &StSVirPRGCont::SetValueFXF;
    showEffectRackValue = &StSVirPRGCont::SetValueFXR;
}

namespace {

// The one instance, its parts handed to their subfolders.
ParameterState& made() {
    static ParameterState state;
    heldControlState().hold(state);
    holdTablesState(state);
    heldDspState().hold(state);
    heldEffectsState().hold(state);
    return state;
}

void make() { (void)parameterState(); }

// Before the run starts: a subfolder that asks for its part first has the whole state made.
[[maybe_unused]] const bool makers = (heldControlState().makeWith(&make), makeTablesStateWith(&make),
                                      heldDspState().makeWith(&make), heldEffectsState().makeWith(&make), true);

}  // namespace

ParameterState& parameterState() {
    static ParameterState& state = made();
    return state;
}

void resetParameterState() {
    // Rebuilt in place rather than assigned from a temporary: the program values are megabytes, too
    // big for the stack, and the object must keep its address.
    // The constructor leaves the members without an initialiser as the storage holds them: the
    // storage is cleared between the old object's end and the new one's start.
    ParameterState& state = parameterState();
    std::destroy_at(&state);
    std::memset(static_cast<void*>(&state), 0, sizeof state);
    std::construct_at(&state);
}
