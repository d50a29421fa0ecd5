#include "editing/layer/dsp_values_in_store.h"

#include <cstddef>

#include "editing/layer/dsp_dispatch.h"
#include "midi/transfer/sections/layer_sending.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/dsp_modulation_tables.h"
#include "model/parameters/described_values.h"
#include "model/parameters/domain_binding.h"
#include "model/parameters/parameter_keys.h"
#include "params/control/parameter_domains.h"
#include "params/dsp/dsp_parameter_ranges.h"
#include "params/tables/value_tables/program/program_value_arrays.h"

// Holds the key to the program values' writers (model/core/value_write_keys.h).
class value_writers::DspDescription {
public:
    static value_write_keys::ProgramValues key() { return {}; }
    static value_write_keys::DspRows rowKey() { return {}; }
};

namespace Alg_Fun_Module {

namespace {

using parameter_store::Key;

// Where an element's value lies in the block tables: a block and a slot that holds a value, of a
// channel and a layer the tables have a row for.
struct BlockCell {
    int block = -1;
    int slot = 0;
};

std::optional<BlockCell> blockCellOf(int channel, int layer, int element) {
    const layer_parameters::DspPlace place = layer_parameters::dspPlaceOf(element, ModToVP_module::kBoxSlots);
    if (!place.exists() || !ModToVP_module::isValueSlot(place.slot)) return std::nullopt;
    if (channel < 0 || channel >= ModToVP_module::kChannels || layer < 0 || layer >= ModToVP_module::kLayerRows)
        return std::nullopt;
    return BlockCell{place.block, place.slot};
}

int& tableCell(int channel, int layer, BlockCell cell) {
    return ModToVP_module::Row(value_writers::DspDescription::rowKey(), channel, layer).Box[static_cast<std::size_t>(cell.block)][static_cast<std::size_t>(cell.slot)];
}

// The store's listener of the DSP domain: the one sender of block value edits.
void sendBlockValue(const Key& key, int value) {
    if (editState().GONOT) return;
    const std::optional<BlockCell> cell = blockCellOf(key.unit, key.layer, key.parameter);
    if (!cell) return;
    // The address comes from the DSP send table, which holds only sendable layer addresses, so
    // Send_NRPN_Layer's "no address" result does not arise here.
    if (const std::optional<int> address = DspSendAddress(cell->block, cell->slot))
        (void)NRPN_Module::Send_NRPN_Layer(key.unit, key.layer, *address, value);
}

// The range the function in a block gives one of its values, where the block tables describe the
// layer (the layer page's, whose functions they were configured for).
std::optional<parameter_facts::Range> functionRangeOf(int channel, int layer, BlockCell cell) {
    if (channel != editState().CUR_CHANNEL || layer != editState().CUR_LAYER) return std::nullopt;
    const std::optional<ParameterRange> range = BlockFunctionRange(cell.block, cell.slot);
    if (!range) return std::nullopt;
    return parameter_facts::Range{range->min, range->max};
}

// An element of a layer finds its value's cell in the channel's DSP block table; its range is the
// one its block's function gives it, else the slot's.
struct DspCell {
    int channel;
    int layer;
    BlockCell cell;
};

parameter_store::Description<DspCell> dspCells() {
    using parameter_store::Names;
    return {
        .find = [](const Key& key) -> std::optional<DspCell> {
            const std::optional<BlockCell> cell = blockCellOf(key.unit, key.layer, key.parameter);
            if (!cell) return std::nullopt;
            return DspCell{key.unit, key.layer, *cell};
        },
        .range = [](const DspCell& at) -> std::optional<parameter_facts::Range> {
            if (const auto range = functionRangeOf(at.channel, at.layer, at.cell)) return range;
            return ModToVP_module::slotRange(at.cell.slot);
        },
        .read = [](const DspCell& at) -> std::optional<int> { return tableCell(at.channel, at.layer, at.cell); },
        .write = [](const DspCell& at, int value) {
            tableCell(at.channel, at.layer, at.cell) = value;
            return true;
        },
        .announces = {Subject::DspValue, Names::Unit, Names::Layer, Names::Parameter},
    };
}

parameter_store::DomainValues& dspValues() {
    static parameter_store::DescribedValues<DspCell> values{dspCells()};
    return values;
}

}  // namespace

Key DspKey(int channel, int layer, int element) { return parameter_keys::dspKey(channel, layer, element); }

void BindDspValues() { parameter_store::bindDomain(ParameterDomains::kDspBlocks, dspValues(), sendBlockValue); }

std::optional<int> HeldDspValue(int channel, int layer, int element) {
    return dspValues().read(DspKey(channel, layer, element));
}

std::optional<parameter_facts::Range> DspFunctionRange(int channel, int layer, int element) {
    const std::optional<BlockCell> cell = blockCellOf(channel, layer, element);
    if (!cell) return std::nullopt;
    return functionRangeOf(channel, layer, *cell);
}

void ShowDspValue(int channel, int layer, int element) {
    if (const std::optional<int> held = HeldDspValue(channel, layer, element))
        New_ProgramModule::PRG_LAY_SET(value_writers::DspDescription::key(), channel, layer, element, *held);
}

}  // namespace Alg_Fun_Module
