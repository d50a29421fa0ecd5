/*
 * Creates the objects the editors share and publishes them through the edit state. The store and
 * the master object are owned by the function statics here, while the edit state holds plain
 * pointers to them, so owner and pointer must be changed together. The chains, the edit programs
 * and the setup in edit need no such pairing here.
 */
#include "app/editor_objects.h"

#include <memory>

#include "model/effect_chain_slots.h"
#include "model/master_object.h"
#include "model/object_store.h"
#include "model/program_banks.h"
#include "model/setup_in_edit.h"
#include "model/edit_state.h"

namespace ZR5_Program_Setup_Module {

namespace {

// The objects the globals point at; assigning a new one releases the old.
std::unique_ptr<ZR5Class>& ownedStore() {
    static std::unique_ptr<ZR5Class> store;
    return store;
}

std::unique_ptr<MasterClass>& ownedMaster() {
    static std::unique_ptr<MasterClass> master;
    return master;
}

}  // namespace

void InitializeZR5Class() {
    editState().ZR5Chain = ObjectArray<FXChainClass>(Declaration_Module::kLastChainSlot);

    // The store is complete before the global names it.
    auto store = std::make_unique<ZR5Class>();
    editState().ZR5OBJ = store.get();
    // The move releases any earlier store, so it comes after ZR5OBJ already points at the new one;
    // the other way round, the global would briefly name a deleted object. The master object below
    // follows the same order.
    ownedStore() = std::move(store);

    Program_Banks_Module::MakeEditPrograms();
    for (int channel = 0; channel < Program_Banks_Module::kEditChannels; ++channel) {
        editState().CUR_Prg[static_cast<std::size_t>(channel)] = 1;
    }
    editState().CUR_SetNo = 1;

    auto master = std::make_unique<MasterClass>();
    editState().ZR5MASTER = master.get();
    ownedMaster() = std::move(master);

    editState().ZR5SET = ZR5SetupClass();
}

void resetEditorObjects() {
    // The plain pointers are cleared before their owners release the objects, so the edit state
    // does not refer to freed memory.
    editState().ZR5OBJ = nullptr;
    editState().ZR5MASTER = nullptr;
    ownedStore().reset();
    ownedMaster().reset();
    // Only the edit programs are emptied here; the chains, the setup in edit and the current ids
    // keep their values.
    editState().ZR5EDIT = {};
}

}  // namespace ZR5_Program_Setup_Module
