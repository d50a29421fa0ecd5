#include "editing/layer/layer_row_rules.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "codec/object_kinds.h"
#include "editing/layer/layer_dispatch.h"
#include "model/edit_state.h"
#include "model/layer_object.h"
#include "model/layer_parameter_description.h"
#include "model/program_banks.h"
#include "model/program_in_edit.h"
#include "params/control/parameter_control.h"
#include "params/tables/layer_parameter_catalogue.h"
#include "params/tables/layer_parameter_table.h"
#include "params/tables/layer_visibility_rules.h"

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

struct LookRun {
    int first;
    int last;
    ColumnLook look;
};

constexpr ColumnLook field(int w, bool bevel = false) { return {0, bevel, w}; }
constexpr ColumnLook drag(int w) { return {5, true, w}; }
constexpr ColumnLook led() { return {1, false, 120}; }

// The look of each parameter's column, as runs of numbers.
constexpr LookRun kLooks[] = {
    {0, 1, field(170)},
    {2, 2, drag(60)}, {7, 7, drag(60)}, {15, 16, drag(60)}, {96, 97, drag(60)}, {101, 102, drag(60)},
    {3, 3, drag(80)}, {124, 135, drag(80)}, {140, 143, drag(80)},
    {4, 4, drag(70)},
    {5, 5, field(120)}, {8, 9, field(120)}, {14, 14, field(120)}, {17, 17, field(120)}, {98, 99, field(120)},
    {103, 104, field(120)}, {120, 123, field(120)}, {136, 139, field(120)},
    {6, 6, led()}, {21, 27, led()},
    {10, 12, field(60)},
    {13, 13, field(70)},
    {18, 18, field(80)}, {301, 301, field(80)}, {325, 325, field(80)},
    {19, 20, drag(35)},
    {28, 40, drag(55)}, {44, 57, drag(55)}, {60, 73, drag(55)}, {88, 90, drag(55)}, {93, 95, drag(55)},
    {144, 144, drag(55)}, {213, 213, drag(55)}, {223, 223, drag(55)}, {228, 228, drag(55)},
    {41, 42, field(65, true)}, {58, 58, field(65, true)}, {74, 74, field(65, true)},
    {43, 43, field(50, true)}, {59, 59, field(50, true)}, {75, 75, field(50, true)},
    {76, 76, drag(50)}, {100, 100, drag(50)}, {105, 105, drag(50)}, {211, 211, drag(50)}, {215, 216, drag(50)},
    {218, 219, drag(50)}, {221, 221, drag(50)}, {225, 226, drag(50)},
    {79, 80, drag(40)}, {278, 279, drag(40)}, {323, 323, drag(40)}, {326, 326, drag(40)},
    {83, 85, field(100)}, {212, 212, field(100)}, {214, 214, field(100)}, {217, 217, field(100)},
    {222, 222, field(100)}, {224, 224, field(100)}, {227, 227, field(100)}, {281, 281, field(100)},
    {320, 320, field(100)},
    {86, 86, field(110, true)}, {91, 91, field(110, true)},
    {87, 87, field(72, true)}, {92, 92, field(72, true)},
    {106, 107, field(40, true)}, {290, 291, field(40, true)},
    {112, 119, field(130)},
    {210, 210, drag(90)}, {220, 220, drag(90)},
    {277, 277, field(150)}, {280, 280, field(150)},
    {282, 283, field(130, true)},
    {292, 293, field(60, true)}, {300, 300, field(60, true)},
};

bool in(int parameter, int first, int last) { return first <= parameter && parameter <= last; }

// The layer's own effect settings but its aux sends, shown only while the layer uses its own effects.
bool ownEffectSetting(int parameter) {
    const auto& rows = New_ProgramModule::kLayerFxRows;
    return parameter != kAux1Send && parameter != kAux2Send &&
           std::find(rows.begin(), rows.end(), parameter) != rows.end();
}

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
    if (ownEffectSetting(parameter)) return mode != 0 && mode != kOtherLayerFxMode;
    if (parameter == kAux1Send || parameter == kAux2Send) return mode == kOwnFxMode;
    if (parameter == kUseFxFromLayer) return mode != 0 && mode != kOwnFxMode;
    return true;
}

std::optional<CellRange> auxRange(int type) {
    if (const auto max = layer_parameters::auxSendMax(type)) return CellRange{0, *max};
    return std::nullopt;
}

}  // namespace

std::optional<ColumnLook> LookOf(int parameter) {
    for (const LookRun& run : kLooks)
        if (in(parameter, run.first, run.last)) return run.look;
    return std::nullopt;
}

ColumnLook SetParLayControl(const ColumnLook& previous, int parameter) { return LookOf(parameter).value_or(previous); }

int LayerCount(int channel) {
    if (channel < 0 || channel >= Program_Banks_Module::kEditChannels) return 0;
    const ZR5ProgClass* program = editState().ZR5EDIT[static_cast<std::size_t>(channel)].get();
    if (program == nullptr) return 0;
    return std::clamp(program->ProgramLayerNo, 0, ObjectKinds::kLayers);
}

std::optional<int> StoredValue(int channel, int layer, int parameter) {
    const LayerIntClass* l = layerOf(channel, layer);
    if (l == nullptr || parameter < 0 || parameter >= LayerIntClass::kParameterCount) return std::nullopt;
    return l->DAT_L[static_cast<std::size_t>(parameter)];
}

RowCell PrepareMix(int channel, int row, int parameter) {
    GEN_StrLayer_Module::LoadVLYRLabels();
    RowCell cell;
    cell.parameter = parameter;
    cell.range = catalogue(parameter);
    const LayerIntClass* layer = layerOf(channel, row);
    // A number that names no layer parameter has nothing stored to show.
    if (layer == nullptr || row >= ObjectKinds::kLayers || GEN_StrLayer_Module::LR_Label(parameter).empty()) return cell;
    const auto v = [layer](int n) { return layer->DAT_L[static_cast<std::size_t>(n)]; };
    if (parameter == kXPose || parameter == kPitchCoarse || parameter == kAlgId)
        cell.range = editRange(channel, row, parameter);
    const int mode = v(kLayerFxMode);
    if (!fxModeShows(parameter, mode)) return cell;
    if (parameter == kAux1Send || parameter == kAux2Send) {
        if (const auto range = auxRange(v(parameter == kAux1Send ? kAux1Type : kAux2Type))) cell.range = *range;
    }
    cell.value = v(parameter);
    cell.visible = row < LayerCount(editState().CUR_CHANNEL);
    return cell;
}

bool HasLayerBounds(int parameter) {
    return parameter == kXPose || parameter == kPitchCoarse || parameter == kAux1Send || parameter == kAux2Send;
}

bool ProgramWideWhenGlobalsOn(int parameter) { return in(parameter, 91, 95) || in(parameter, 101, 105); }

bool GlobalsOn(int channel) {
    if (channel < 0 || channel >= Program_Banks_Module::kEditChannels) return false;
    const ZR5ProgClass* program = editState().ZR5EDIT[static_cast<std::size_t>(channel)].get();
    return program != nullptr && program->GlobalsON;
}

bool SendsCellEdit(int channel, int parameter) {
    if (parameter == kAltInput) return false;
    return !(ProgramWideWhenGlobalsOn(parameter) && GlobalsOn(channel));
}

void EditCell(int channel, int row, int parameter, int value) {
    StSVirPRGCont* d = New_ProgramModule::layerControl(parameter);
    if (d == nullptr) return;
    if (HasLayerBounds(parameter)) {
        const CellRange bounds = PrepareMix(channel, row, parameter).range;
        if (bounds.min != d->Min || bounds.max != d->Max) d->SetMinMax(bounds.min, bounds.max);
    }
    d->PutValue(channel, row, value);
}

bool ShowsKeyMap2(int channel, int row, bool rowShown) {
    const auto stereo = StoredValue(channel, row, layer_parameters::kStereo);
    return rowShown && stereo && *stereo != 0;
}

int LastRow(int channel, int count) { return std::min({count, LayerCount(channel) - 1, ObjectKinds::kLayers - 1}); }

}  // namespace LayerRows
