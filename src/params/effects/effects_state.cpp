/*
 * Keeps one constant-initialized holder, ready before dynamic initializers run, behind both
 * accessors.
 */
#include "params/effects/effects_state.h"

namespace {

constinit platform::HeldPart<EffectsState> effectsStateHeld("The effects' state");

}  // namespace

EffectsState& effectsState() { return effectsStateHeld.get(); }

platform::HeldPart<EffectsState>& heldEffectsState() { return effectsStateHeld; }
