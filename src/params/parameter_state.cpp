#include "params/parameter_state.h"

#include <memory>


// The parts are value-initialised: the members without an initialiser start as zeros.
ParameterState::ParameterState() : ControlState(), TablesState(), DspState(), EffectsState() {
    showEffectPanelValue = &StSVirPRGCont::SetValueFXF;
    showEffectRackValue = &StSVirPRGCont::SetValueFXR;
}

ParameterState& parameterState() {
    static ParameterState state;
    return state;
}

ControlState& controlState() { return parameterState(); }
TablesState& tablesState() { return parameterState(); }
DspState& dspState() { return parameterState(); }
EffectsState& effectsState() { return parameterState(); }

void resetParameterState() {
    // Rebuilt in place rather than assigned from a temporary: the program values are megabytes, too
    // big for the stack, and the object must keep its address.
    // construct_at runs the constructor, which value-initialises the parts: the members without an
    // initialiser become zeros too.
    ParameterState& state = parameterState();
    std::destroy_at(&state);
    std::construct_at(&state);
}
