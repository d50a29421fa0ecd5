/*
 * Finds programs and setups in the store that the edit state points to, testing for the store and
 * the id before indexing. The pointers lead to the stored objects themselves, not to copies.
 */
#include "model/program/stored_object_lookup.h"

#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"

namespace StoredObjects {

const ObjProgramClass* program(int id) {
    const ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr || !store->Program.contains(id)) return nullptr;
    return &store->Program[id];
}

const ObjProgramClass* wholeProgram(int id) {
    // A null from program() ends the test before OK() is called on it.
    const ObjProgramClass* found = program(id);
    return found != nullptr && found->OK() ? found : nullptr;
}

const ObjSetupClass* setup(int id) {
    const ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr || !store->Setup.contains(id)) return nullptr;
    return &store->Setup[id];
}

const ObjSetupClass* wholeSetup(int id) {
    const ObjSetupClass* found = setup(id);
    return found != nullptr && found->OK() ? found : nullptr;
}

}  // namespace StoredObjects
