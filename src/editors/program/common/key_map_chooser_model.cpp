/*
 * Keeps the state behind a key map chooser and turns clicks on it into parameter writes. SelectMe
 * fills the rows, and a row index from the grid is then resolved to a key map id, which
 * SelectObject_KM writes through the descriptor of the parameter recorded by ShowMe. ShowMe
 * therefore has to run before a choice, as it sets the channel, layer and parameter the write
 * uses. Refusals travel back as an Outcome instead of being displayed here.
 */
#include "editors/program/common/key_map_chooser_model.h"

#include <algorithm>

#include "params/control/parameter_control.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"

namespace KeyMapChooser {

namespace {

// The descriptor of key map parameter 0 or 1; nullptr for any other.
StSVirPRGCont* keyMapControl(int keymap) {
    if (keymap != 0 && keymap != 1) return nullptr;
    return New_ProgramModule::layerControl(keymap);
}

}  // namespace

KeyMSelModel::KeyMSelModel() : popEdit(&ObjectSelect_Module::PopSubObjEdit) {}

void KeyMSelModel::ShowMe(int layer, bool organ, int keymap, int capturedChannel) {
    QH7_ON = organ;
    Cur_Keymap = keymap;
    K_LAYER = layer;
    channel = capturedChannel;
    // Both numbers are stored from 0 and shown from 1: layer 4 with keymap 1 reads "Layer: 5
    // Keymap: 2".
    title = "Layer: " + std::to_string(layer + 1) + " Keymap: " + std::to_string(keymap + 1);
    stat = title;
    Typex = kCategoryView;
}

void KeyMSelModel::SelectMe(std::string_view category) {
    heading_ = std::string(category);
    rows_ = KeyMapCategories::SelectMe(category);
    gridChanged = true;
}

platform::Outcome KeyMSelModel::SampleG_ValueChanged(int row) {
    // The size is cast to int so that a row of -1 compares as negative and not as a huge unsigned
    // number.
    if (row < 0 || row >= static_cast<int>(rows_.size())) return {};
    return SelectObject_KM(rows_[static_cast<std::size_t>(row)].id);
}

bool KeyMSelModel::takes(int id) const {
    const StSVirPRGCont* control = keyMapControl(Cur_Keymap);
    return control != nullptr && id >= control->Min && id <= control->Max;
}

platform::Outcome KeyMSelModel::SelectObject_KM(int id) {
    // Recorded before the checks, so after a refusal Cur_obj_KM names an id that the parameter
    // does not hold.
    Cur_obj_KM = id;
    StSVirPRGCont* control = keyMapControl(Cur_Keymap);
    if (control == nullptr) return platform::Outcome::failed("Key map " + std::to_string(id) + " was not chosen.");
    if (!takes(id)) {
        return platform::Outcome::failed("Key map " + std::to_string(id) + " is outside the range of " +
                                         control->caption + " (" + std::to_string(control->Min) + " to " +
                                         std::to_string(control->Max) + ") and was not chosen.");
    }
    control->PutValue(channel, K_LAYER, id);
    return {};
}

platform::Outcome KeyMSelModel::SampleG_Pop(int row, int x, int y) {
    if (row < 0 || row >= static_cast<int>(rows_.size()) || !popEdit) return {};
    const int id = rows_[static_cast<std::size_t>(row)].id;
    const ObjectSelect_Module::EditChoice choice = popEdit(kKeyMapKind, id, x, y);
    if (choice.item == ObjectSelect_Module::kPaste && choice.outcome) {
        // The pop-up sent the buffer under this id already: the chooser only chooses it again.
        gridChanged = true;
        return SelectObject_KM(id);
    }
    // Other menu items, and a paste that failed, leave the parameter alone and pass on the
    // pop-up's own outcome.
    return choice.outcome;
}

void KeyMSelModel::Switch_Objects(int kind) {
    Typex = kind;
    if (kind == kKeyMapView) categoriesVisible = false;
    if (kind == kCategoryView) categoriesVisible = true;
}

ExitAction KeyMSelModel::ExitB_Click() {
    switch (Typex) {
        case kCategoryView: return ExitAction::Close;
        case kKeyMapView: Switch_Objects(kCategoryView); return ExitAction::ToCategories;
        default: return ExitAction::Nothing;
    }
}

int KeyMSelModel::ShowLib(bool show, int windowWidth) {
    categoriesVisible = !show;
    return PaneState::ShowLib(show, windowWidth);
}

int KeyMSelModel::ButLib_Click(int windowWidth) {
    // When the pane does not toggle, the width comes back unchanged and libVisible keeps its
    // value, which the window's click handler compares.
    return paneToggles(kKeyMapKind) ? ShowLib(!libVisible, windowWidth) : windowWidth;
}

int KeyMSelModel::gridHeight(int windowHeight) {
    // Integer division drops a partial row: height 420 gives (420 - 29 - 20) / 18 = 20 rows, so
    // 380 px. A window too low for one row gets the heading alone.
    const int rows = std::max(0, (windowHeight - kGridTop - kHeadHeight) / kRowHeight);
    return rows * kRowHeight + kHeadHeight;
}

}  // namespace KeyMapChooser
