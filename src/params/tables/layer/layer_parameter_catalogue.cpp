#include "params/tables/layer/layer_parameter_catalogue.h"

#include "model/parameters/layer_parameter_description.h"
#include "params/tables/value_tables/tables_state.h"

namespace GEN_StrLayer_Module {

namespace {

// The catalogue lists the layer parameters that have a name (layer_parameter_description.h), with
// the range the catalogue gives: the row's, or its named override.
const layer_parameters::LayerParameter* find(int number) {
    if (!tablesState().LoadVLAYLabels_OK) return nullptr;
    const layer_parameters::LayerParameter* row = layer_parameters::find(number);
    return row && row->catalogued() ? row : nullptr;
}

}  // namespace

void LoadVLYRLabels() { tablesState().LoadVLAYLabels_OK = true; }

std::string_view LR_Label(int number) {
    const auto* row = find(number);
    return row ? row->name : std::string_view{};
}

std::int64_t LR_Min(int number) {
    const auto* row = find(number);
    return row ? layer_parameters::catalogueRange(*row).min : 0;
}

std::int64_t LR_Max(int number) {
    const auto* row = find(number);
    return row ? layer_parameters::catalogueRange(*row).max : 0;
}

}  // namespace GEN_StrLayer_Module
