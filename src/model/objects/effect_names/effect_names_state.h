#pragma once
// The effect names' part of the model's run state (model/objects/edit_state.h, which composes it):
// the effect name table in use. The files of this folder reach it through effectNamesState(); the
// rest of the program through editState().

#include "model/objects/effect_names/effect_names.h"
#include "platform/held_part.h"

struct EffectNamesState {
    FX_Module::EffectNameState EffectNames;  // the effect name table in use
};

// Handed over by the edit state when it is made (platform/held_part.h).
EffectNamesState& effectNamesState();
platform::HeldPart<EffectNamesState>& heldEffectNamesState();
