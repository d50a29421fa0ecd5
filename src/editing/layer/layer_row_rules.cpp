/*
 * Works out what a layer table shows in each cell: the control's look, the range, the value,
 * whether the cell is visible and whether an edit of it is sent. PrepareMix is the centre: it
 * starts from the catalogue's range, replaces it where the layer's own state sets another, asks
 * fxModeShows, and only then fills in value and visibility. The functions read the shared edit
 * state afresh on each call, and EditCell alone changes a value, through the parameter's control.
 */
#include "editing/layer/layer_row_rules.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "codec/object_kinds.h"
#include "editing/layer/layer_dispatch.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/parameters/layer_parameter_description.h"
#include "params/control/parameter_control.h"
#include "params/tables/layer/layer_parameter_catalogue.h"
#include "params/tables/layer/layer_visibility_rules.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"

namespace LayerRows {
namespace {

using layer_parameters::kAlgId;
using layer_parameters::kAux1Send;
using layer_parameters::kAux1Type;
using layer_parameters::kAux2Send;
using layer_parameters::kAux2Type;
using layer_parameters::kPitchCoarse;
using layer_parameters::kUseFxFromLayer;
using layer_parameters::kXPose;

using layer_parameters::kLayerFxMode;
using layer_parameters::kAltInput;
constexpr int kOwnFxMode = 1;
constexpr int kOtherLayerFxMode = 2;

// The layer's own effect settings but its aux sends, shown only while the layer uses its own effects.
bool ownEffectSetting(int parameter) {
    const auto& rows = New_ProgramModule::kLayerFxRows;
    return parameter != kAux1Send && parameter != kAux2Send &&
           std::find(rows.begin(), rows.end(), parameter) != rows.end();
}

// Null when the channel, the slot or the program is missing. The slot is not compared with the
// program's layer count, so a slot past the last layer in use can still be returned; callers that
// care must ask LayerCount.
const LayerIntClass* layerOf(int channel, int layer) {
    if (channel < 0 || channel >= Program_Banks_Module::kEditChannels) return nullptr;
    if (layer < 0 || layer >= ZR5ProgClass::kLayerSlots) return nullptr;
    const ZR5ProgClass* program = editState().ZR5EDIT[static_cast<std::size_t>(channel)].get();
    if (program == nullptr) return nullptr;
    return program->LAY_X[static_cast<std::size_t>(layer)].get();
}

CellRange catalogue(int parameter) {
    return {static_cast<int>(GEN_StrLayer_Module::LR_Min(parameter)),
            static_cast<int>(GEN_StrLayer_Module::LR_Max(parameter))};
}

// The range the edit path accepts, else the catalogue's.
CellRange editRange(int channel, int row, int parameter) {
    if (const auto range = Layer_Module::EditRange(channel, row, parameter)) return {range->min, range->max};
    return catalogue(parameter);
}

// What Layer FX Mode lets a parameter show, with the range an aux send takes from its type.
bool fxModeShows(int parameter, int mode) {
    // Mode 0 hides the own settings, both sends and kUseFxFromLayer. Mode 1 shows the own settings
    // and the sends; mode 2 hides them, and the third test lets kUseFxFromLayer through. A higher
    // mode shows the own settings but no sends. Parameters outside these groups show in every
    // mode.
    if (ownEffectSetting(parameter)) return mode != 0 && mode != kOtherLayerFxMode;
    if (parameter == kAux1Send || parameter == kAux2Send) return mode == kOwnFxMode;
    if (parameter == kUseFxFromLayer) return mode != 0 && mode != kOwnFxMode;
    return true;
}

// Empty for a type without a known maximum, in which case PrepareMix keeps the catalogue's range.
// A maximum of 10 would give 0..10.
std::optional<CellRange> auxRange(int type) {
    if (const auto max = layer_parameters::auxSendMax(type)) return CellRange{0, *max};
    return std::nullopt;
}

}  // namespace

std::optional<ColumnLook> LookOf(int parameter) {
    using layer_parameters::CellControl;
    const layer_parameters::LayerParameter* row = layer_parameters::find(parameter);
    if (row == nullptr || !row->cell.exists()) return std::nullopt;
    // The table drags every value a knob or a slider shows elsewhere.
    const CellControl control = row->cell.control;
    const bool turned = control == CellControl::Knob || control == CellControl::SliderH || control == CellControl::SliderV;
    return ColumnLook{static_cast<int>(turned ? CellControl::Drag : control), row->cell.bevel, row->cell.width};
}

// A parameter that has no cell leaves the column looking as it did before.
ColumnLook SetParLayControl(const ColumnLook& previous, int parameter) { return LookOf(parameter).value_or(previous); }

int LayerCount(int channel) {
    if (channel < 0 || channel >= Program_Banks_Module::kEditChannels) return 0;
    const ZR5ProgClass* program = editState().ZR5EDIT[static_cast<std::size_t>(channel)].get();
    if (program == nullptr) return 0;
    // Holds a count outside the possible range to its nearest end, so that a count of 40 gives 32
    // and rows derived from it stay within the layer slots.
    return std::clamp(program->ProgramLayerNo, 0, ObjectKinds::kLayers);
}

// Empty, not 0, when there is nothing to read, so that callers can tell a missing layer from a
// stored zero.
std::optional<int> StoredValue(int channel, int layer, int parameter) {
    const LayerIntClass* l = layerOf(channel, layer);
    if (l == nullptr || parameter < 0 || parameter >= LayerIntClass::kParameterCount) return std::nullopt;
    return l->DAT_L[static_cast<std::size_t>(parameter)];
}

RowCell PrepareMix(int channel, int row, int parameter) {
    // Comes first because the label is used below to tell whether the number names a parameter at
    // all.
    GEN_StrLayer_Module::LoadVLYRLabels();
    RowCell cell;
    cell.parameter = parameter;
    cell.range = catalogue(parameter);
    const LayerIntClass* layer = layerOf(channel, row);
    // A number that names no layer parameter has nothing stored to show.
    if (layer == nullptr || row >= ObjectKinds::kLayers || GEN_StrLayer_Module::LR_Label(parameter).empty()) return cell;
    // Indexes without a check, so it may be used only after the null and label tests above.
    const auto v = [layer](int n) { return layer->DAT_L[static_cast<std::size_t>(n)]; };
    // For these three the accepted range can depend on the channel and layer, so the edit path is
    // asked before the catalogue.
    if (parameter == kXPose || parameter == kPitchCoarse || parameter == kAlgId)
        cell.range = editRange(channel, row, parameter);
    const int mode = v(kLayerFxMode);
    // A hidden parameter leaves with its range set but without a value, and the cell's visible
    // flag stays at its default.
    if (!fxModeShows(parameter, mode)) return cell;
    if (parameter == kAux1Send || parameter == kAux2Send) {
        // Each send is limited by its own type, kAux1Send by kAux1Type and kAux2Send by kAux2Type.
        if (const auto range = auxRange(v(parameter == kAux1Send ? kAux1Type : kAux2Type))) cell.range = *range;
    }
    cell.value = v(parameter);
    cell.visible = row < LayerCount(editState().CUR_CHANNEL);
    return cell;
}

// An edit of the effect mode or of an aux type concerns every column, not just its own, since
// PrepareMix derives visibility and send ranges from them. Otherwise a cell follows the parameter
// that viewedParameter names for it.
bool CellFollowsEdit(int shown, int edited) {
    return layer_parameters::viewedParameter(shown) == edited || edited == layer_parameters::kTimbreShift ||
           edited == kLayerFxMode || edited == kAux1Type || edited == kAux2Type;
}

bool ProgramWideWhenGlobalsOn(int parameter) { return layer_parameters::programWideWhenGlobalsOn(parameter); }

bool GlobalsOn(int channel) {
    if (channel < 0 || channel >= Program_Banks_Module::kEditChannels) return false;
    const ZR5ProgClass* program = editState().ZR5EDIT[static_cast<std::size_t>(channel)].get();
    return program != nullptr && program->GlobalsON;
}

bool SendsCellEdit(int channel, int parameter) {
    if (parameter == kAltInput) return false;
    // A program-wide parameter is held back only while the channel's globals are on; with them off
    // it is sent like the others.
    return !(ProgramWideWhenGlobalsOn(parameter) && GlobalsOn(channel));
}

void EditCell(int channel, int row, int parameter, int value) {
    StSVirPRGCont* d = New_ProgramModule::layerControl(parameter);
    // A parameter without a control is ignored, and the edit is dropped without a message.
    if (d == nullptr) return;
    // The store checks the value against the range of that layer's key.
    d->PutValue(channel, row, value);
}

bool ShowsKeyMap2(int channel, int row, bool rowShown) {
    const auto stereo = StoredValue(channel, row, layer_parameters::kStereo);
    // A missing layer has no stereo value and so counts as not stereo.
    return rowShown && stereo && *stereo != 0;
}

// With a count of 10 and 3 layers this is min(10, 2, 31) = 2. A channel without a program has 0
// layers and gives -1, so a loop from row 0 up to this row does not run.
int LastRow(int channel, int count) { return std::min({count, LayerCount(channel) - 1, ObjectKinds::kLayers - 1}); }

}  // namespace LayerRows
