/*
 * Looks up a preset's name, fetching the store pointer afresh on each call.
 */
#include "model/objects/store/effect_preset_names.h"

#include "model/objects/store/object_store.h"
#include "model/objects/store/object_store_state.h"

namespace FXPresetNamesModule {

std::string FXPresetName(int id) {
    const ZR5Class* store = objectStoreState().ZR5OBJ;
    // The null test must come first; contains() then keeps an outside id from throwing
    // std::out_of_range below.
    if (store == nullptr || !store->FXpreset.contains(id)) return {};
    return store->FXpreset(id).Name();
}

}  // namespace FXPresetNamesModule
