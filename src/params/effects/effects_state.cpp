#include "params/effects/effects_state.h"

namespace {

constinit platform::HeldPart<EffectsState> held("The effects' state");

}  // namespace

EffectsState& effectsState() { return held.get(); }

platform::HeldPart<EffectsState>& heldEffectsState() { return held; }
