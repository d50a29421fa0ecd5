#include "app/editor_objects.h"

#include <memory>

#include "model/effect_chain_slots.h"
#include "model/global_state.h"
#include "model/master_object.h"
#include "model/object_store.h"
#include "model/program_banks.h"
#include "model/setup_in_edit.h"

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
    Declaration_Module::resetChainModels();

    // The store is complete before the global names it.
    auto store = std::make_unique<ZR5Class>();
    Declaration_Module::ZR5OBJ = store.get();
    ownedStore() = std::move(store);

    Program_Banks_Module::MakeEditPrograms();
    for (int channel = 0; channel < Program_Banks_Module::kEditChannels; ++channel) {
        Declaration_Module::CUR_Prg[static_cast<std::size_t>(channel)] = 1;
    }
    Declaration_Module::CUR_SetNo = 1;

    auto master = std::make_unique<MasterClass>();
    Declaration_Module::ZR5MASTER = master.get();
    ownedMaster() = std::move(master);

    Program_Banks_Module::ZR5SET = ZR5SetupClass();
}

void resetEditorObjects() {
    Declaration_Module::ZR5OBJ = nullptr;
    Declaration_Module::ZR5MASTER = nullptr;
    ownedStore().reset();
    ownedMaster().reset();
    Program_Banks_Module::resetEditPrograms();
}

}  // namespace ZR5_Program_Setup_Module
