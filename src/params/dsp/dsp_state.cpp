/*
 * Holds the one DSP state, constant-initialised so no static initialiser can run before it.
 */
#include "params/dsp/dsp_state.h"

namespace {

constinit platform::HeldPart<DspState> dspStateHeld("The DSP state");

}  // namespace

DspState& dspState() { return dspStateHeld.get(); }

platform::HeldPart<DspState>& heldDspState() { return dspStateHeld; }
