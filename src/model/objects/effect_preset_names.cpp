/*
 * Looks up an effect preset's name in the object store, giving an empty string without a store or
 * preset.
 */
#include "model/objects/effect_preset_names.h"

#include "model/objects/edit_state.h"
#include "model/objects/object_store.h"

namespace FXPresetNamesModule {

std::string FXPresetName(int id) {
    const ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr || !store->FXpreset.contains(id)) return {};
    return store->FXpreset(id).Name();
}

}  // namespace FXPresetNamesModule
