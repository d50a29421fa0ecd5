#include "params/parameter_state.h"

#include <memory>


// The parts are value-initialised: the members without an initialiser start as zeros.
ParameterState::ParameterState() : ControlState(), TablesState(), DspState(), EffectsState() {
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
    // construct_at runs the constructor, which value-initialises the parts: the members without an
    // initialiser become zeros too.
    ParameterState& state = parameterState();
    std::destroy_at(&state);
    std::construct_at(&state);
}
