/*
 * Resolves a layer parameter to the place its value lives: the layer object of the program in
 * edit, or a cell of this table. Reads and single writes map the number through cellOf, then
 * layerValue looks up the program and layer afresh, so no pointer into a program is kept between
 * calls. The apart_ bits decide which of the two places a read sees. LayerValues makes a channel's
 * cells on first use and tells each set which layer it stands for.
 */
#include "params/tables/value_tables/program/layer_value_cells.h"

#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/dsp_modulation_tables.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/parameters/layer_parameter_description.h"

// Holds the key to the layers' values (model/core/value_write_keys.h): PRG_LAY's place in a layer.
class value_writers::LayerValueCells {
public:
    static value_write_keys::LayerValues key() { return {}; }
};

namespace New_ProgramModule {

namespace {

// The cell of a number: Level's second view is Level's cell.
std::size_t cellOf(std::size_t parameter) {
    if (parameter >= static_cast<std::size_t>(kLayerParameters)) return parameter;
    return static_cast<std::size_t>(layer_parameters::viewedParameter(static_cast<int>(parameter)));
}

// A number below kParameterCount still stays in the table's cells when dspPlaceOf finds a DSP
// place for it.
bool heldByLayers(std::size_t parameter) {
    const int n = static_cast<int>(parameter);
    return n < LayerIntClass::kParameterCount && !layer_parameters::dspPlaceOf(n, ModToVP_module::kBoxSlots).exists();
}

}  // namespace

int* LayerCells::layerValue(std::size_t parameter) const {
    // The slot test comes before LAY_X is indexed, since this table's layer count and the
    // program's are separate constants.
    if (!heldByLayers(parameter) || layer_ >= ZR5ProgClass::kLayerSlots) return nullptr;
    ZR5ProgClass* program = editState().ZR5EDIT[static_cast<std::size_t>(channel_)].get();
    if (program == nullptr) return nullptr;
    LayerIntClass* layer = program->LAY_X[static_cast<std::size_t>(layer_)].get();
    if (layer == nullptr) return nullptr;
    return &layer->DAT_L.write(value_writers::LayerValueCells::key())[parameter];
}

int* LayerCells::heldValue(std::size_t parameter) const {
    // bitset::test throws for a position past its end, so the size is compared first.
    if (parameter < apart_.size() && apart_.test(parameter)) return nullptr;
    return layerValue(parameter);
}

// The reference is to the place found at this moment; fetch it again after the channel's program
// or layer is replaced.
int& LayerCells::cell(std::size_t parameter) {
    const std::size_t p = cellOf(parameter);
    if (int* held = heldValue(p)) return *held;
    return cells_[p];
}

const int& LayerCells::operator[](std::size_t parameter) const {
    const std::size_t p = cellOf(parameter);
    if (const int* held = heldValue(p)) return *held;
    return cells_[p];
}

void LayerCells::store(int parameter, int shown, int held) {
    const std::size_t p = cellOf(static_cast<std::size_t>(parameter));
    // Clearing the mark first lets a store with equal values end an earlier split.
    apart_.reset(p);
    int* value = layerValue(p);
    if (value == nullptr) {
        cells_[p] = shown;
        return;
    }
    *value = held;
    // With shown -12 and held 0, the layer keeps 0, the mark is set and reads give -12 from the
    // cell.
    if (shown == held) return;
    apart_.set(p);
    cells_[p] = shown;
}

void LayerCells::showOnly(int parameter, int shown) {
    const std::size_t p = cellOf(static_cast<std::size_t>(parameter));
    const int* value = layerValue(p);
    // Handing the layer its own value back leaves it unchanged; showing exactly that value removes
    // the mark.
    store(parameter, shown, value != nullptr ? *value : shown);
}

void LayerCells::fill(int value) {
    apart_.reset();
    cells_.fill(value);
    for (std::size_t p = 0; p < cells_.size(); ++p)
        if (int* held = layerValue(p)) *held = value;
}

LayerValues::LayerValues() = default;

LayerValues::Channel& LayerValues::made(std::size_t channel) const {
    std::unique_ptr<Channel>& cells = channels_[channel];
    if (!cells) {
        cells = std::make_unique<Channel>();
        for (int layer = 0; layer < kLayerCells; ++layer) {
            LayerCells& layerCells = (*cells)[static_cast<std::size_t>(layer)];
            // layerValue finds its program and layer through these two numbers; left at 0, every
            // set would reach channel 0, layer 0.
            layerCells.channel_ = static_cast<int>(channel);
            layerCells.layer_ = layer;
        }
    }
    return *cells;
}

LayerValues::~LayerValues() = default;

}  // namespace New_ProgramModule
