/*
 * Turns a stored program's id into a display call, after checks that keep an absent store or
 * unknown id from reaching the lookup.
 */
#include "library/program_properties_model.h"

#include <utility>

#include "editing/program/display/program_property_view.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"

namespace ProgramProperties {

void ShowStored(int id) {
    const ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr || id < 1 || !store->Program.contains(id)) return;
    ProgramPropertyView::DisplayProgramProperty(std::as_const(store->Program)[id], id);
}

}  // namespace ProgramProperties
