#pragma once
// The params layer's run state in one owned object: the parameter controls that the start-up builds
// make (program-common, layer, setup and effect controls), the values of the programs in edit on
// each MIDI channel and the bounds that follow them, the effect model's values, the info-page holders
// and the DSP block tables. Members keep the names the modules have always used; each default
// initialiser is the start-up value.
//
// The controls and the values stay together: the controls read the values, every start-up build and
// every test that wants a clean slate resets both at once, and both come back by value.
//
// The object sits above the subfolders and holds one part of each: the controls' part
// (control/control_state.h), the tables' (tables/tables_state.h), the DSP part (dsp/dsp_state.h) and
// the effects' (effects/effects_state.h). Made, it hands each part to its subfolder, which reaches
// its own part and those below it through their accessors (controlState(), ...) without a call up;
// the rest of the program reaches every member through parameterState().

#include "params/control/control_state.h"
#include "params/dsp/dsp_state.h"
#include "params/effects/effects_state.h"
#include "params/tables/value_tables/tables_state.h"

// Made, it joins the subfolders where a lower one calls a higher one: the controls show the effect
// domains' values with the effects' texts.
struct ParameterState : ControlState, TablesState, DspState, EffectsState {
    // For the run's instance, whose static storage starts as zeros: the members without an
    // initialiser keep those zeros and are not written, so a table's pages are first touched when
    // the table is used.
    ParameterState();
    // Anywhere: the members without an initialiser are set to zero.
    struct Zeroed {};
    explicit ParameterState(Zeroed);
};

// The one instance of the run, created on first use.
ParameterState& parameterState();

// Back to the start-up state: every member to its initial value, in place (the object keeps its
// address), so no DSP function catalogue is installed and the effect parameter table is read again.
void resetParameterState();
