#include "params/effects/effect_domain_values.h"

#include <algorithm>
#include <array>

#include "model/core/change_hub.h"
#include "model/core/value_write_keys.h"
#include "model/objects/chains_in_edit/effect_chain_slots.h"
#include "model/objects/chains_in_edit/effect_rack_cells.h"
#include "model/objects/chains_in_edit/effect_rack_store.h"
#include "model/objects/edit_state.h"
#include "model/parameters/described_values.h"
#include "model/parameters/effect_parameter_description.h"
#include "model/parameters/parameter_keys.h"
#include "params/control/parameter_domains.h"
#include "params/effects/effect_model_tables.h"
#include "params/effects/effect_value_store.h"
#include "params/effects/effects_state.h"
#include "params/effects/fx_definitions.h"
#include "platform/data/array_index.h"

class value_writers::EffectDomainValues {
public:
    static value_write_keys::ChainsInEdit key() { return {}; }
};

namespace New_FXModule {

namespace {

namespace ep = effect_parameters;
using parameter_facts::Range;
using parameter_store::Key;

using platform::at;

value_write_keys::ChainsInEdit chainKey() { return value_writers::EffectDomainValues::key(); }

const FXChainClass* chainOf(int chainCode) {
    if (!editState().ZR5Chain.contains(chainCode)) return nullptr;
    return &editState().ZR5Chain(chainCode);
}

// The chain model a code names, reached to write a value the store places in it.
FXChainClass* chainToWriteOf(int chainCode) {
    if (!editState().ZR5Chain.contains(chainCode)) return nullptr;
    return &editState().ZR5Chain.write(chainKey(), chainCode);
}

bool inRack(const Key& key) {
    return key.layer >= 0 && key.layer < kRackBoxes && key.parameter >= 0 && key.parameter < kRackParameters;
}

bool inGrid(const Key& key) {
    return key.layer >= 0 && key.layer < kModulationRows && key.parameter >= 0 && key.parameter < kModulationColumns;
}

int shownOn() { return editState().CUR_CHANNEL; }

bool inEdit(const Key& key) { return key.unit == editState().Cur_Chain; }

// The chain model a code names when it is not the chain in edit; nothing for the chain in edit or a
// code naming no chain.
const FXChainClass* chainNotInEdit(int chainCode) {
    return chainCode != editState().Cur_Chain ? chainOf(chainCode) : nullptr;
}
FXChainClass* chainToWriteNotInEdit(int chainCode) {
    return chainNotInEdit(chainCode) != nullptr ? chainToWriteOf(chainCode) : nullptr;
}

// A field of a chain's modulation row as the chain's row tables hold it (its base block decoded).
int rowField(const FXChainClass& chain, int row, int column) {
    const std::array<int, FXChainClass::kModTable>* const columns[] = {&chain.ModExists.get(), &chain.ModNo.get(),
                                                                        &chain.ModAdj.get(), &chain.ModSrc.get(),
                                                                        &chain.ModDph.get()};
    return (*columns[at(column)])[at(row)];
}

// A rack key holds a box's parameter of the chain its code names. The chain in edit's value is the
// rack's: the rack values and the chain's box bytes take it together. Another chain holds its value
// in its box's bytes alone, where it has received the box; the rack values are not its. The change
// names the key's chain code.
parameter_store::Description<Key> rackCells() {
    using parameter_store::Names;
    return {
        .find = [](const Key& key) { return parameter_store::cellOf(key, inRack(key)); },
        .range = [](const Key& key) { return RackRange(key.unit, key.layer, key.parameter); },
        .read = [](const Key& key) -> std::optional<int> {
            if (inEdit(key)) return editState().STS_FXR[at(key.layer)][at(key.parameter)];
            const FXChainClass* chain = chainOf(key.unit);
            if (chain == nullptr) return std::nullopt;
            return ChainRackValue(*chain, key.layer, key.parameter);
        },
        .write = [](const Key& key, int value) {
            if (!inEdit(key)) {
                FXChainClass* chain = chainToWriteOf(key.unit);
                return chain != nullptr && StoreChainRackValue(chainKey(), *chain, key.layer, key.parameter, value);
            }
            StoreRackValue(chainKey(), chainToWriteOf(key.unit), key.layer, key.parameter, value);
            return true;
        },
        .announces = {Subject::EffectRack, Names::Unit, Names::Layer, Names::Parameter},
    };
}

// A panel cell of a chain parameter: the panel value is kept without a chain model, and the panel
// shows it until a chain is in edit. A chain that is not in edit holds its value in its own base
// block byte alone; the panel, which shows the chain in edit, is not its.
struct PanelPlace {
    int chainCode;
    const ep::ChainParameter* parameter;
    int cell;
};

parameter_store::Description<PanelPlace> panelCells() {
    using parameter_store::Names;
    return {
        .find = [](const Key& key) -> std::optional<PanelPlace> {
            const ep::ChainParameter* p = ep::findByCell(key.parameter);
            if (p == nullptr) return std::nullopt;
            return PanelPlace{key.unit, p, key.parameter};
        },
        .range = [](const PanelPlace& cell) -> std::optional<Range> { return ep::range(*cell.parameter); },
        .read = [](const PanelPlace& cell) -> std::optional<int> {
            if (const FXChainClass* chain = chainNotInEdit(cell.chainCode)) {
                const auto byte = static_cast<std::size_t>(cell.parameter->number);
                if (byte >= chain->DAT_C.size()) return std::nullopt;
                return chain->DAT_C.u8(byte);
            }
            return effectsState().STS_FXF[at(cell.cell)];
        },
        .write = [](const PanelPlace& cell, int value) {
            if (FXChainClass* chain = chainToWriteNotInEdit(cell.chainCode))
                return chain->StoreChainValue(chainKey(), cell.parameter->number, value);
            StorePanelValue(chainKey(), *cell.parameter, value, chainToWriteOf(cell.chainCode));
            return true;
        },
        .announces = {Subject::EffectPanel, Names::Shown, Names::Nothing, Names::Parameter},
        .shownOn = shownOn,
    };
}

// A modulation key holds a field of a row of the grid; only a chain model holds it, and a row
// without a box holds only its box. The grid (STS_FXM) shows the chain in edit; a chain that is not
// in edit holds its fields in its own rows alone (its base block and its row tables). The change
// names the field's cell.
parameter_store::Description<Key> modulationCells() {
    using parameter_store::Names;
    return {
        .find = [](const Key& key) { return parameter_store::cellOf(key, inGrid(key)); },
        .range = [](const Key& key) { return ModulationRange(key.unit, key.layer, key.parameter); },
        .read = [](const Key& key) -> std::optional<int> {
            if (const FXChainClass* chain = chainNotInEdit(key.unit)) return rowField(*chain, key.layer, key.parameter);
            return effectsState().STS_FXM[at(modulationCell(key.layer, key.parameter))];
        },
        .write = [](const Key& key, int value) {
            FXChainClass* chain = chainToWriteOf(key.unit);
            if (chain == nullptr) return false;
            if (!inEdit(key)) {
                if (key.parameter != ep::kBoxColumn && chain->ModExists[at(key.layer)] < 0) return false;
                return chain->StoreChainValue(chainKey(), ep::modulationByte(key.layer, key.parameter), value);
            }
            if (key.parameter != ep::kBoxColumn && effectsState().MOD_BoxNum[at(key.layer)] < 0) return false;
            StoreModulationValue(chainKey(), key.layer, key.parameter, value, chain);
            return true;
        },
        .announces = {Subject::EffectModulation, Names::Shown, Names::Layer, Names::Number},
        .number = [](const Key& key) { return modulationCell(key.layer, key.parameter); },
        .shownOn = shownOn,
    };
}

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

std::optional<Range> ModulationRange(int chainCode, int row, int column) {
    if (row < 0 || row >= kModulationRows || column < 0 || column >= kModulationColumns) return std::nullopt;
    if (const std::optional<Range> parameter = ModulationParameterRange(chainCode, row, column)) return parameter;
    // A row's box is one of the chain's boxes or none, and its source one of 0..255, as their
    // controls offer them.
    const FXChainClass* chain = chainOf(chainCode);
    if (column == ep::kBoxColumn && chain != nullptr) return Range{-1, chain->NoOfBoxes() - 1};
    if (column == ep::kSourceColumn) return ep::kModulationFields[column].start;
    const Range field = ep::fieldRange(ep::kModulationFields[column]);
    const std::optional<Range> amount = ModulationAmountRange(row, column);
    if (!amount) return field;
    // Within what the field holds; a parameter whose range is empty there leaves the field's.
    const Range held{std::max(amount->min, field.min), std::min(amount->max, field.max)};
    return held.min <= held.max ? held : field;
}

std::optional<Range> ModulationParameterRange(int chainCode, int row, int column) {
    if (row < 0 || row >= kModulationRows || column != ep::kParameterColumn) return std::nullopt;
    const int box = effectsState().MOD_BoxNum[at(row)];
    const FXChainClass* chain = chainOf(chainCode);
    if (chain == nullptr || box < 0 || box >= static_cast<int>(chain->NoOfBoxParam.size())) return std::nullopt;
    // A box without parameters still offers parameter 0, which a row's reset gives it.
    return Range{0, std::max(chain->NoOfBoxParam[at(box)] - 1, 0)};
}

std::optional<Range> ModulationAmountRange(int row, int column) {
    if (row < 0 || row >= kModulationRows) return std::nullopt;
    if (column != ep::kAdjustColumn && column != ep::kDepthColumn) return std::nullopt;
    if (effectsState().MOD_BoxNum[at(row)] < 0) return std::nullopt;
    const FX_Module::FXParameterRecord record =
        FX_Module::parameterRecord(effectsState().MOD_BoxFXID[at(row)], effectsState().MOD_ParPerBox[at(row)])
            .value_or(FX_Module::FXParameterRecord{});
    const FX_Module::FXValueSet& set = column == ep::kDepthColumn ? record.depth : record.value;
    return Range{set.min, set.max};
}

Key RackKey(int chainCode, int box, int index) { return parameter_keys::rackKey(chainCode, box, index); }

Key PanelKey(int chainCode, int cell) { return parameter_keys::panelKey(chainCode, cell); }

Key ModulationKey(int chainCode, int row, int column) { return parameter_keys::modulationKey(chainCode, row, column); }

parameter_store::DomainValues& RackValues() {
    static parameter_store::DescribedValues<Key> values{rackCells()};
    return values;
}

parameter_store::DomainValues& PanelValues() {
    static parameter_store::DescribedValues<PanelPlace> values{panelCells()};
    return values;
}

parameter_store::DomainValues& ModulationValues() {
    static parameter_store::DescribedValues<Key> values{modulationCells()};
    return values;
}

}  // namespace New_FXModule
