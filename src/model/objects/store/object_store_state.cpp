/*
 * Defines the one holder of the store state, constant-initialised, and gives out its content or
 * the holder itself.
 */
#include "model/objects/store/object_store_state.h"

namespace {

constinit platform::HeldPart<ObjectStoreState> objectStoreStateHeld("The object store's state");

}  // namespace

ObjectStoreState& objectStoreState() { return objectStoreStateHeld.get(); }

platform::HeldPart<ObjectStoreState>& heldObjectStoreState() { return objectStoreStateHeld; }
