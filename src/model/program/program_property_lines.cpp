/*
 * Builds the text for an effect chain from its id, looking the name up in the main store on each
 * call.
 */
#include "model/program/program_property_lines.h"

#include "model/core/shown_name.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"

namespace ProgramPropertyLines {

std::string chainName(int id) {
    const ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr || !store->FXXChain.contains(id)) return "?";
    return ShownName::of(store->FXXChain[id].Name());
}

std::string chainLine(const std::string& caption, int id) {
    // Answered before the store is asked, so chain 0 reads NONE even without a store.
    if (id == 0) return caption + "NONE";
    return caption + std::to_string(id) + " " + chainName(id);
}

}  // namespace ProgramPropertyLines
