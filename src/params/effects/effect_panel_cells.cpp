#include "params/effects/effect_panel_cells.h"

#include "model/core/value_write_keys.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/chains_in_edit/effect_rack_cells.h"
#include "model/objects/edit_state.h"
#include "model/parameters/effect_parameter_description.h"

class value_writers::EffectPanelCells {
public:
    static value_write_keys::ChainsInEdit key() { return {}; }
};

namespace New_FXModule {

namespace {

namespace ep = effect_parameters;

// The base block byte that holds the cell's value: the cell's chain parameter's in the chain in
// edit; nothing without a chain in edit, for a cell without a chain parameter, or past the block.
struct HeldByte {
    const FXChainClass* chain = nullptr;
    int position = 0;
};

HeldByte heldByte(std::size_t cell) {
    if (cell >= static_cast<std::size_t>(kPanelCells)) return {};
    const ep::ChainParameter* p = ep::findByCell(static_cast<int>(cell));
    const FXChainClass* chain = editState().chainInEdit();
    if (p == nullptr || chain == nullptr || static_cast<std::size_t>(p->number) >= chain->DAT_C.size()) return {};
    return {chain, p->number};
}

// The chain in edit, reached to write a panel value into its base block.
FXChainClass& panelChainToWrite() {
    return editState().ZR5Chain.write(value_writers::EffectPanelCells::key(), editState().Cur_Chain);
}

}  // namespace

PanelCells::PanelCells(const PanelCells& other) : snapshot_(true) {
    for (std::size_t cell = 0; cell < size(); ++cell) cells_[cell] = other.get(cell);
}

bool PanelCells::operator==(const PanelCells& other) const {
    for (std::size_t cell = 0; cell < size(); ++cell)
        if (get(cell) != other.get(cell)) return false;
    return true;
}

int PanelCells::get(std::size_t cell) const {
    if (!snapshot_) {
        if (const HeldByte held = heldByte(cell); held.chain != nullptr)
            return held.chain->DAT_C.u8(static_cast<std::size_t>(held.position));
    }
    return cells_[cell];
}

void PanelCells::set(std::size_t cell, int value) {
    if (!snapshot_) {
        if (const HeldByte held = heldByte(cell); held.chain != nullptr) {
            (void)panelChainToWrite().StoreChainValue(value_writers::EffectPanelCells::key(), held.position, value);
            return;
        }
    }
    cells_[cell] = value;
}

}  // namespace New_FXModule
