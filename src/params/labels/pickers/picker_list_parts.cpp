/*
 * Builds the picker lists that come from stored objects or the program in edit rather than from a
 * walk over a range, and classifies layer parameters by their description. The lists append to the
 * rows they are given and read the edit state afresh on each call, so they show the objects as
 * they are at that moment.
 */
#include "params/labels/pickers/picker_list_parts.h"

#include "codec/object_kinds.h"
#include "model/core/shown_name.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "model/parameters/layer_parameter_description.h"

namespace PickerLists {

namespace {

constexpr int kLastListedKeyMap = 999;

// Whether the description shows a layer parameter's values as texts of that kind.
bool shownAs(int parameter, layer_parameters::ValueText text) {
    // A parameter without a description is neither a time nor a level.
    const layer_parameters::LayerParameter* row = layer_parameters::find(parameter);
    return row && row->text == text;
}

}  // namespace

void addInRange(PickerValueList& rows, const std::string& caption, std::int64_t value, std::int64_t min,
                std::int64_t max) {
    if (value >= min && value <= max) rows.add(caption, value);
}

bool isEnvelopeTime(int p) { return shownAs(p, layer_parameters::ValueText::PEPASR); }

bool isEnvelopeLevel(int p) { return shownAs(p, layer_parameters::ValueText::PEPPERCENT); }

void addOtherLayers(PickerValueList& rows, int channel, int layer, std::int64_t min, std::int64_t max) {
    addInRange(rows, "NONE", kNoAltInput, min, max);
    if (channel < 0 || channel >= Program_Banks_Module::kEditChannels) return;
    const ZR5ProgClass* program = editState().ZR5EDIT[static_cast<std::size_t>(channel)].get();
    if (!program) return;
    const int count = std::min(program->ProgramLayerNo, ObjectKinds::kLayers);
    for (int y = 0; y < count; ++y) {
        // Captions count from 1, values from 0: for layer 0 of a three-layer program the rows are
        // "2" (value 1) and "3" (value 2).
        if (y != layer) rows.add(std::to_string(y + 1), y);
    }
}

void addKeyMaps(PickerValueList& rows) {
    const ZR5Class* store = editState().ZR5OBJ;
    if (!store) return;
    const int last = std::min(kLastListedKeyMap, store->KeyMap.lastId());
    for (int k = 0; k <= last; ++k) {
        if (store->KeyMap[k].OK()) rows.add(store->KeyMap[k].Name(), k);
    }
    // A separate pass keeps the bare names ahead of the numbered rows. Key map 5 named "Piano"
    // appears as "Piano" and later as "5  Piano", both with value 5.
    for (int k = 0; k <= last; ++k) {
        if (store->KeyMap[k].OK()) rows.add(std::to_string(k) + "  " + store->KeyMap[k].Name(), k);
    }
}

void addPrograms(PickerValueList& rows) {
    const ZR5Class* store = editState().ZR5OBJ;
    if (!store) return;
    const int last = std::min(ObjectKinds::kListedLastId, store->Program.lastId());
    for (int i = 1; i <= last; ++i) {
        if (store->Program[i].OK()) rows.add(std::to_string(i) + " " + ShownName::of(store->Program[i].Name()), i);
    }
}

bool MakePrgNo(PickerOpening& opening) {
    addPrograms(opening.rows);
    opening.MinX = 1;
    // Read only after the programs are added: three rows give 2, an empty list -1.
    opening.MaxX = opening.rows.Count();
    opening.OldValue = 1;
    opening.Caption.clear();
    return true;
}

}  // namespace PickerLists
