/*
 * Holds the link to the effect names' state, constant-initialised so that it is ready before
 * dynamic initialisers use it.
 */
#include "model/objects/effect_names/effect_names_state.h"

namespace {

constinit platform::HeldPart<EffectNamesState> effectNamesStateHeld("The effect names' state");

}  // namespace

EffectNamesState& effectNamesState() { return effectNamesStateHeld.get(); }

platform::HeldPart<EffectNamesState>& heldEffectNamesState() { return effectNamesStateHeld; }
