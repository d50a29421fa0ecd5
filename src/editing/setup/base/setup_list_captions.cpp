/*
 * Builds one list cell's text from the object store on each call and keeps nothing between calls.
 */
#include "editing/setup/base/setup_list_captions.h"

#include "model/core/shown_name.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/setup/stored_setup.h"

namespace SetupListCaptions {

std::string caption(int id, int column) {
    switch (column) {
        case 0: return std::to_string(id);
        case 1: {
            const ZR5Class* store = editState().ZR5OBJ;
            // Tested before the name is read; an empty slot still shows its number in column 0.
            if (store == nullptr || !store->Setup.contains(id)) return {};
            return ShownName::of(store->Setup[id].Name());
        }
        default: return {};
    }
}

}  // namespace SetupListCaptions
