/*
 * Lists the effect presets of the store and sends a chosen one to a box of the chain in edit.
 * Reads of a preset go through presetOf, which answers null for an id it cannot serve.
 * GridShowType looks its mode up in kModes, which gives both the list to show and the mode the
 * button offers next. Open has to come before SelectObject, because it sets the chain and box that
 * the choice is sent to.
 */
#include "editors/effects/box_dialogs/effect_preset_chooser_model.h"

#include <algorithm>

#include "codec/object_kinds.h"
#include "editing/core/instrument_link.h"
#include "editing/effects/box_operations.h"
#include "editing/effects/effect_window_sends.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"

namespace FXSelectPstIDModel {

namespace {

// The pointer refers into the store and is not owned. The range and contains() are checked first,
// so the store is never indexed with an id it lacks.
const ObjFXPresetClass* presetOf(int id) {
    const ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr || id < 1 || id > ObjectKinds::kListedLastId || !store->FXpreset.contains(id)) return nullptr;
    return &store->FXpreset(id);
}

struct Mode {
    int type;
    bool mapped;
    bool byName;
    const char* heading;
    const char* nextCaption;  // the mode button's caption afterwards
    int nextMode;
};

// The button cycles 0, 1, 2, 0: after the found list it reads "A...Z" and leads to 1, then "All
// FX" and 2, then "Found" and 0. Type 99 gives the same list as 1.
constexpr Mode kModes[] = {
    {0, true, false, "Found:", "A...Z", 1},
    {1, true, true, "Sorted A...Z:", "All FX", 2},
    {99, true, true, "Sorted A...Z:", "All FX", 2},
    {2, false, false, "All Preset FX:", "Found", 0},
};

}  // namespace

bool HasData(int id) {
    const ObjFXPresetClass* preset = presetOf(id);
    return preset != nullptr && preset->OK();
}

std::string PresetName(int id) { return HasData(id) ? presetOf(id)->Name() : std::string(); }

std::string PresetType(int id) { return HasData(id) ? presetOf(id)->AlgType() : std::string(); }

std::vector<int> PresetsWithData(bool byName) {
    std::vector<int> ids;
    // One slot more than the last id, so that an id is its own index; slot 0 stays unused.
    std::vector<std::string> names(static_cast<std::size_t>(ObjectKinds::kListedLastId) + 1);
    for (int id = 1; id <= ObjectKinds::kListedLastId; ++id) {
        if (!HasData(id)) continue;
        ids.push_back(id);
        if (byName) names[static_cast<std::size_t>(id)] = presetOf(id)->Name();
    }
    if (byName) {
        // The ids go in ascending, and a stable sort keeps that order for equal names: 4 and 9
        // with the same name stay 4, 9. The comparison is by character code, so "Z" comes before
        // "a".
        std::stable_sort(ids.begin(), ids.end(), [&names](int a, int b) {
            return names[static_cast<std::size_t>(a)] < names[static_cast<std::size_t>(b)];
        });
    }
    return ids;
}

void Chooser::Open(int chain, int box) {
    LayerPlus = chain;
    Box_pos = box;
    label_ = kNoPreset;
    toldOffLine_ = false;
}

std::optional<List> Chooser::GridShowType(int type) {
    const auto mode = std::find_if(std::begin(kModes), std::end(kModes), [type](const Mode& m) { return m.type == type; });
    // An unknown type leaves GridMode and the caption as they were.
    if (mode == std::end(kModes)) return std::nullopt;
    List list;
    list.mapped = mode->mapped;
    list.heading = mode->heading;
    if (mode->mapped) list.ids = PresetsWithData(mode->byName);
    modeCaption_ = mode->nextCaption;
    GridMode = mode->nextMode;
    return list;
}

platform::Outcome Chooser::SelectObject(int id) {
    if (id < 1 || id > ObjectKinds::kListedLastId) return {};
    // Set before the send, so the label names the chosen effect even when nothing goes out.
    label_ = HasData(id) ? presetOf(id)->AlgName() : std::string();
    if (EffectWindowSends::SendBoxPreset(LayerPlus, Box_pos, id)) {
        if (MarkChanged) MarkChanged();
        return {};
    }
    // An empty outcome has nothing to tell. The flag limits the off-line message to one per
    // opening; otherwise each step of the arrow keys would bring it up again.
    if (InstrumentLink::OnLine() || toldOffLine_) return {};
    toldOffLine_ = true;
    return platform::Outcome::failed(FX_menu_Module::NotConnectedText());
}

}  // namespace FXSelectPstIDModel
