#pragma once
// The object store's part of the model's run state (model/objects/edit_state.h, which composes it):
// which store is the run's. The files of this folder reach it through objectStoreState(); the rest
// of the program through editState().

#include "platform/held_part.h"

class ZR5Class;

struct ObjectStoreState {
    // The object store: set by the app once it has built it.
    ZR5Class* ZR5OBJ = nullptr;
};

// Handed over by the edit state when it is made (platform/held_part.h).
ObjectStoreState& objectStoreState();
platform::HeldPart<ObjectStoreState>& heldObjectStoreState();
