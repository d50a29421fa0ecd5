#include "model/effect_preset_names.h"

#include "model/global_state.h"
#include "model/object_store.h"

namespace FXPresetNamesModule {

std::string FXPresetName(int id) {
    const ZR5Class* store = Declaration_Module::ZR5OBJ;
    if (store == nullptr || !store->FXpreset.contains(id)) return {};
    return store->FXpreset(id).Name();
}

}  // namespace FXPresetNamesModule
