#include "params/effects/effect_domain_values.h"

#include <algorithm>

#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/effect_chain_slots.h"
#include "model/objects/effect_rack_store.h"
#include "model/parameters/effect_parameter_description.h"
#include "params/control/parameter_domains.h"
#include "params/effects/effect_model_tables.h"
#include "params/effects/effect_value_store.h"
#include "params/effects/effects_state.h"
#include "params/effects/fx_definitions.h"
#include "platform/data/array_index.h"

namespace New_FXModule {

namespace {

namespace ep = effect_parameters;
using parameter_facts::Range;
using parameter_store::Key;

using platform::at;

FXChainClass* chainOf(int chainCode) {
    if (!editState().ZR5Chain.contains(chainCode)) return nullptr;
    return &editState().ZR5Chain(chainCode);
}

bool inRack(const Key& key) {
    return key.layer >= 0 && key.layer < kRackBoxes && key.parameter >= 0 && key.parameter < kRackParameters;
}

bool inGrid(const Key& key) {
    return key.layer >= 0 && key.layer < kModulationRows && key.parameter >= 0 && key.parameter < kModulationColumns;
}

class RackDomain final : public parameter_store::DomainValues {
public:
    std::optional<Range> range(const Key& key) const override { return RackRange(key.unit, key.layer, key.parameter); }
    std::optional<int> read(const Key& key) const override {
        if (!inRack(key)) return std::nullopt;
        return editState().STS_FXR[at(key.layer)][at(key.parameter)];
    }
    bool write(const Key& key, int value) override {
        if (!inRack(key)) return false;
        StoreRackValue(chainOf(key.unit), key.layer, key.parameter, value);
        return true;
    }
    Change changeOf(const Key& key, int value) const override {
        return {Subject::EffectRack, editState().CUR_CHANNEL, key.layer, key.parameter, value};
    }
};

// The panel value is kept without a chain model: the panel shows it until a chain is in edit.
class PanelDomain final : public parameter_store::DomainValues {
public:
    std::optional<Range> range(const Key& key) const override { return PanelRange(key.parameter); }
    std::optional<int> read(const Key& key) const override {
        if (ep::findByCell(key.parameter) == nullptr) return std::nullopt;
        return effectsState().STS_FXF[at(key.parameter)];
    }
    bool write(const Key& key, int value) override {
        const ep::ChainParameter* p = ep::findByCell(key.parameter);
        if (p == nullptr) return false;
        StorePanelValue(*p, value, chainOf(key.unit));
        return true;
    }
    Change changeOf(const Key& key, int value) const override {
        return {Subject::EffectPanel, editState().CUR_CHANNEL, kAny, key.parameter, value};
    }
};

class ModulationDomain final : public parameter_store::DomainValues {
public:
    std::optional<Range> range(const Key& key) const override { return ModulationRange(key.layer, key.parameter); }
    std::optional<int> read(const Key& key) const override {
        if (!inGrid(key)) return std::nullopt;
        return effectsState().STS_FXM[at(modulationCell(key.layer, key.parameter))];
    }
    // A row without a box holds only its box.
    bool write(const Key& key, int value) override {
        FXChainClass* chain = chainOf(key.unit);
        if (!inGrid(key) || chain == nullptr) return false;
        if (key.parameter != ep::kBoxColumn && effectsState().MOD_BoxNum[at(key.layer)] < 0) return false;
        StoreModulationValue(key.layer, key.parameter, value, chain);
        return true;
    }
    Change changeOf(const Key& key, int value) const override {
        return {Subject::EffectModulation, editState().CUR_CHANNEL, key.layer, modulationCell(key.layer, key.parameter),
                value};
    }
};

}  // namespace

std::optional<Range> RackRange(int chainCode, int box, int index) {
    if (box < 0 || box >= kRackBoxes || index < 0 || index >= kRackParameters) return std::nullopt;
    const FXChainClass* chain = chainOf(chainCode);
    if (chain == nullptr || box >= static_cast<int>(chain->FXAlg.size())) return ep::kBoxParameterRange;
    const std::optional<FX_Module::FXParameterRecord> record =
        FX_Module::parameterRecord(chain->FXAlg[at(box)], index);
    // Within what the word holds; a record whose range is empty there leaves the word's.
    const Range word = ep::kBoxParameterRange;
    const Range held{std::max(record ? record->value.min : word.min, word.min),
                     std::min(record ? record->value.max : word.max, word.max)};
    return held.min <= held.max ? held : word;
}

std::optional<Range> PanelRange(int cell) {
    const ep::ChainParameter* p = ep::findByCell(cell);
    if (p == nullptr) return std::nullopt;
    return ep::range(*p);
}

std::optional<Range> ModulationRange(int row, int column) {
    if (row < 0 || row >= kModulationRows || column < 0 || column >= kModulationColumns) return std::nullopt;
    return ep::fieldRange(ep::kModulationFields[column]);
}

Key RackKey(int chainCode, int box, int index) { return {ParameterDomains::kEffectRack, chainCode, box, index}; }

Key PanelKey(int chainCode, int cell) { return {ParameterDomains::kEffectPanels, chainCode, 0, cell}; }

Key ModulationKey(int chainCode, int row, int column) {
    return {ParameterDomains::kEffectModulation, chainCode, row, column};
}

parameter_store::DomainValues& RackValues() {
    static RackDomain values;
    return values;
}

parameter_store::DomainValues& PanelValues() {
    static PanelDomain values;
    return values;
}

parameter_store::DomainValues& ModulationValues() {
    static ModulationDomain values;
    return values;
}

}  // namespace New_FXModule
