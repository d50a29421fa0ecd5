#include "params/effects/effect_value_store.h"

#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/edit_state.h"
#include "params/effects/effect_model_tables.h"
#include "params/effects/effects_state.h"
#include "platform/data/array_index.h"

namespace New_FXModule {

namespace {

namespace ep = effect_parameters;

using platform::at;

}  // namespace

void StorePanelValue(value_write_keys::ChainsInEdit key, const ep::ChainParameter& p, int value) {
    // The panel cell holds the value in the chain in edit where there is one (effect_panel_cells.h).
    effectsState().STS_FXF.write(key)[at(p.cell())] = value;
}

void StorePanelValue(value_write_keys::ChainsInEdit key, const ep::ChainParameter& p, int value, FXChainClass* chain) {
    StorePanelValue(key, p, value);
    // Another chain than the one in edit takes it in its own block.
    if (chain != nullptr && chain != editState().chainInEdit()) (void)chain->StoreChainValue(key, p.number, value);
}

void StoreModulationValue(int row, int column, int value) {
    if (row < 0 || row >= kModulationRows || column < 0 || column >= kModulationColumns) return;
    effectsState().STS_FXM[at(modulationCell(row, column))] = value;
    if (column == ep::kParameterColumn) effectsState().MOD_ParPerBox[at(row)] = value;
}

void StoreModulationValue(value_write_keys::ChainsInEdit key, int row, int column, int value, FXChainClass* chain) {
    if (row < 0 || row >= kModulationRows || column < 0 || column >= kModulationColumns) return;
    StoreModulationValue(row, column, value);
    // A chain block always reaches past the modulation rows, so the chain takes the value.
    if (chain != nullptr) (void)chain->StoreChainValue(key, ep::modulationByte(row, column), value);
}

}  // namespace New_FXModule
