#include "params/parameter_state.h"

#include <memory>

#include "params/tables/value_tables/master/master_value_table.h"


namespace {

void joinParameterStateEffectTexts(ParameterState& state) {
    state.showEffectPanelValue = &StSVirPRGCont::SetValueFXF;
    state.showEffectRackValue = &StSVirPRGCont::SetValueFXR;
    state.followModulationTarget = &StSVirPRGCont::followModulationTarget;
    New_MasterModule::HandEffectCellsOver();
}

}  // namespace

ParameterState::ParameterState() { joinParameterStateEffectTexts(*this); }

// The parts are value-initialised: the members without an initialiser become zeros.
ParameterState::ParameterState(Zeroed) : ControlState(), TablesState(), DspState(), EffectsState() {
    joinParameterStateEffectTexts(*this);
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
    ParameterState& state = parameterState();
    std::destroy_at(&state);
    std::construct_at(&state, ParameterState::Zeroed{});
}
