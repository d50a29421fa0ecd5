#include "files/data_folder/factory_object_set.h"

#include <memory>

#include "codec/object_kinds.h"
#include "files/data_folder/factory_presets.h"
#include "files/records/file_state.h"
#include "files/records/record_readers.h"
#include "model/objects/store/object_store.h"

namespace ROM_Obj_Module {

namespace {

namespace Loader = Load_Obj_from_File_Module;

// The effect chains the set takes from the factory text: the store's ids, not the bulk range.
constexpr int kLastFactoryChain = ObjectKinds::kStoreLastId;

}  // namespace

void Initialize_ROM_Obj() {
    FileState& files = fileState();
    if (files.rom_OBJECT_intialized) return;
    files.rom_OBJECT = std::make_unique<ZR5Class>();
    files.rom_OBJECT_intialized = true;
    ZR5Class& set = *files.rom_OBJECT;
    // The set is only a reference the loaders compare with: what a factory text could not give
    // stays empty and is told to no one, so each reader's problem is dropped.
    (void)Preset_Module::Load_Factory_Presets_Algs(set);
    // The text stays in LoadedDATA: this walk also takes its algorithms beyond the id it names last.
    (void)Loader::LoadTo_Alg_All(set, 1, Loader_declar::OBJrange_alg());
    (void)Preset_Module::Load_Factory_Presets_FXChains(set);
    (void)Loader::LoadTo_FXChain_All(set, 1, kLastFactoryChain, false);
}

}  // namespace ROM_Obj_Module
