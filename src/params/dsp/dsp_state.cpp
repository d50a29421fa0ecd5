#include "params/dsp/dsp_state.h"

namespace {

constinit platform::HeldPart<DspState> held("The DSP state");

}  // namespace

DspState& dspState() { return held.get(); }

platform::HeldPart<DspState>& heldDspState() { return held; }
