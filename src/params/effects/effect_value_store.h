#pragma once
// The one place a value of the function, LFO/ASR or modulation panels is written: every store that
// holds it takes it together, whether it comes from an edit (through the parameter store,
// effect_domain_values.h) or from a base block being shown.

#include "model/core/value_write_keys.h"
#include "model/parameters/effect_parameter_description.h"

class FXChainClass;

namespace New_FXModule {

// Writes chain parameter `p` = `value` into its panel value (STS_FXF at its control's cell), which
// is its byte of the base block (DAT_C) of the chain in edit where one is, and the panel's own cell
// where none is, so it takes the key of the chains in edit. A given `chain` other than the one in
// edit takes the value in its own byte too.
void StorePanelValue(value_write_keys::ChainsInEdit, const effect_parameters::ChainParameter& p, int value);
void StorePanelValue(value_write_keys::ChainsInEdit, const effect_parameters::ChainParameter& p, int value,
                     FXChainClass* chain);

// Writes the field of modulation row `row` (0..14) in column `column` (0..4) = `value` into the
// modulation value of its cell (STS_FXM) and, with a chain, into the row's field of the chain's base
// block and the chain's row table of the column (StoreChainValue encodes it). A Parameter value is
// the parameter the row works on too (MOD_ParPerBox). Without a chain (the value comes from the
// chain's rows) the editor's values only; with one, with the key of the chains in edit. A row or
// column outside the grid: nothing is written.
void StoreModulationValue(int row, int column, int value);
void StoreModulationValue(value_write_keys::ChainsInEdit, int row, int column, int value, FXChainClass* chain);

}  // namespace New_FXModule
