/*
 * Builds the popup menu of a layer parameter as a list of captions and tags, and shows it through
 * the platform dialogs. LayerValueMenu asks routeOf which menu the parameter gets and calls the
 * matching builder; the PopMenu functions pass the built list to popupMenu and return its answer.
 * The effect panels reach the same path through a small adapter object, once
 * InstallLayerValueMenus has registered it. The layer count and the globals switch are read from
 * the program in edit each time a menu needs them.
 */
#include "params/labels/layer_value_menus.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "codec/object_kinds.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/parameters/layer_parameter_description.h"
#include "params/effects/effect_value_menus.h"
#include "params/labels/layer_value_labels.h"
#include "params/labels/menus/control_source_menu.h"
#include "params/labels/menus/function_operation_menu.h"

namespace Layer_Module {

namespace {

namespace lp = layer_parameters;

enum class Route { Plain, SourceGlobal, SourceByProgram, Source, Operation, LfoShape, OtherLayers };

bool among(const auto& list, int parameter) { return std::ranges::find(list, parameter) != std::ranges::end(list); }

// The menu of a layer parameter follows from the kind of its value text; the delay control and the
// sources that the program drives while its globals are on have menus of their own.
Route routeOf(int parameter) {
    const lp::LayerParameter* row = lp::find(parameter);
    if (row == nullptr) return Route::Plain;
    // These choices by number come before the switch on text kind; after it, a control-source text
    // would already have sent such a parameter to Route::Source.
    if (parameter == lp::kDelayControl) return Route::SourceGlobal;
    if (among(lp::kSourcesOfTheProgramWhenGlobalsOn, parameter)) return Route::SourceByProgram;
    switch (row->text) {
        case lp::ValueText::PEPModControl:
        case lp::ValueText::PEPModFunControl: return Route::Source;
        case lp::ValueText::PEPFunFun: return Route::Operation;
        case lp::ValueText::PEPLFOShape: return Route::LfoShape;
        default: break;
    }
    // Reached only when the text kind chose no menu above.
    if (parameter == lp::kUseFxFromLayer || parameter == lp::kAltInput) return Route::OtherLayers;
    return Route::Plain;
}

// Null when the channel is out of range or has no program in edit. The edit state keeps ownership,
// so callers use the pointer at once and don't store it.
const ZR5ProgClass* currentProgram() {
    const int channel = editState().CUR_CHANNEL;
    if (channel < 0 || channel >= Program_Banks_Module::kEditChannels) return nullptr;
    return editState().ZR5EDIT[static_cast<std::size_t>(channel)].get();
}

bool globalsOn() {
    const ZR5ProgClass* program = currentProgram();
    // With no program in edit the globals count as off.
    return program && program->GlobalsON;
}

// The layer count comes from the instrument's bytes: no more than a program's layers are offered.
int layerCount() {
    const ZR5ProgClass* program = currentProgram();
    return program ? std::clamp(program->ProgramLayerNo, 0, ObjectKinds::kLayers) : 0;
}

std::vector<platform::MenuItem> plainMenu(int layer, int parameter, int minimum, int maximum) {
    std::vector<platform::MenuItem> items;
    // The counter is wider than int so that the loop still ends when maximum is the largest int;
    // the cast back is exact because v stays within the int bounds.
    for (long long v = minimum; v <= maximum; ++v) {
        const int value = static_cast<int>(v);
        items.push_back({Let_Layer_Label(0, layer, parameter, value), value});
    }
    return items;
}

// The effect panels' controls share these menus.
class EffectPanelMenu : public EffectValueMenus::LayerParameterMenu {
public:
    std::optional<int> PopMenu(int layer, int parameter, int min, int max) override {
        return PopMenuLayerPar(layer, parameter, min, max, 0, 0);
    }
};

EffectPanelMenu& effectPanelMenu() {
    // Lives until the program ends, so the pointer given to installLayerParameterMenu stays valid.
    static EffectPanelMenu menu;
    return menu;
}

}  // namespace

std::vector<platform::MenuItem> LayerValueMenu(int layer, int parameter, int minimum, int maximum) {
    switch (routeOf(parameter)) {
        case Route::SourceGlobal: return ControlSourceMenu(true);
        case Route::SourceByProgram: return ControlSourceMenu(globalsOn());
        case Route::Source: return ControlSourceMenu(false);
        case Route::Operation: return FunctionOperationMenu();
        case Route::LfoShape: return LFOShapeMenu(layer);
        case Route::OtherLayers: return OtherLayersMenu(layer);
        case Route::Plain: break;
    }
    return plainMenu(layer, parameter, minimum, maximum);
}

std::vector<platform::MenuItem> LFOShapeMenu(int layer) {
    std::vector<platform::MenuItem> items;
    for (int v = lp::at(lp::kLfo1Shape).range.min; v <= lp::at(lp::kLfo1Shape).range.max; ++v) {
        std::string caption = Let_Layer_Label(0, layer, lp::kLfo1Shape, v);
        // Shapes without a text are skipped, but the tag is still v, so it is the shape's value
        // and not the row's position.
        if (!caption.empty()) items.push_back({std::move(caption), v});
    }
    return items;
}

std::vector<platform::MenuItem> OtherLayersMenu(int layer) {
    std::vector<platform::MenuItem> items{{"NONE", lp::kLayerOrNone.max}};
    const int count = layerCount();
    for (int i = 0; i < count; ++i) {
        // Captions count from 1 and tags from 0. With three layers and `layer` equal to 1, the
        // rows after "NONE" are "Layer 1" with tag 0 and "Layer 3" with tag 2.
        if (i != layer) items.push_back({"Layer " + std::to_string(i + 1), i});
    }
    return items;
}

std::optional<int> PopMenuLayerPar(int layer, int parameter, int minimum, int maximum, int /*x*/, int /*y*/) {
    return platform::dialogs().popupMenu(LayerValueMenu(layer, parameter, minimum, maximum));
}

std::optional<int> PopMenuLFOShape(int layer, int /*x*/, int /*y*/) {
    return platform::dialogs().popupMenu(LFOShapeMenu(layer));
}

std::optional<int> PopMenuAltInp(int layer, int /*x*/, int /*y*/) {
    return platform::dialogs().popupMenu(OtherLayersMenu(layer));
}

std::optional<int> PopMenuUseFX(int layer, int /*x*/, int /*y*/) {
    return platform::dialogs().popupMenu(OtherLayersMenu(layer));
}

void InstallLayerValueMenus() { EffectValueMenus::installLayerParameterMenu(&effectPanelMenu()); }

}  // namespace Layer_Module
