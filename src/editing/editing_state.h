#pragma once
// The editing layer's run state in one object: the solo and mute state of every layer of every
// channel as the editor last set it.
//
// editingState() reaches the one instance (made on first use); resetEditingState() brings it back to
// its start-up values and removes the solo and mute views.

#include "editing/layer_solo_mute.h"

struct EditingState {
    // 1 where the layer is soloed (at most one layer per channel) / muted; all 0 at start. Not saved
    // and not cleared when another program is chosen.
    Layer_Module::LayerStates SoloL_ON{};
    Layer_Module::LayerStates MuteL_ON{};
};

EditingState& editingState();

void resetEditingState();
