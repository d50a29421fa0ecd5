/*
 * Builds the caption from the edit state on each call and keeps nothing, so a caller must ask
 * again after a program change.
 */
#include "widgets/edit/channel_caption.h"

#include "codec/decimal_text.h"
#include "model/core/shown_name.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "params/labels/bank_number_text.h"

namespace ChannelCaption {
namespace {

std::string programName(int id) {
    const ZR5Class* store = editState().ZR5OBJ;
    // Tested before the lookup, so that an unknown id gives an empty name.
    if (!store || !store->Program.contains(id)) return {};
    return ShownName::of(store->Program[id].Name());
}

}  // namespace

std::string Make(int index) {
    std::string caption = DecimalText::padded(static_cast<long>(index) + 1, 2) + ":   ";
    const auto& programs = editState().CUR_Prg;
    // With sixteen entries, index 16 stops here and gives only "17:   ".
    if (index < 0 || static_cast<std::size_t>(index) >= programs.size()) return caption;
    const int id = programs[static_cast<std::size_t>(index)];
    return caption + ZR5_Program_Setup_Module::BANKNOPROGNO(id) + programName(id);
}

}  // namespace ChannelCaption
