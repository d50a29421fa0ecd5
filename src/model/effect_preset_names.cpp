/*
 * Looks up an effect preset's name by id, giving an empty string without a store or an entry.
 */
#include "model/effect_preset_names.h"

#include "model/object_store.h"
#include "model/edit_state.h"

namespace FXPresetNamesModule {

std::string FXPresetName(int id) {
    const ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr || !store->FXpreset.contains(id)) return {};
    return store->FXpreset(id).Name();
}

}  // namespace FXPresetNamesModule
