#pragma once
// The effect values of the chain in edit bound to the parameter store, as three domains:
//  - the rack: key {kEffectRack, chain code, box 0..16, index 0..70}; range RackRange, what the box's
//    algorithm gives the parameter in the chain of that code; for the chain in edit (Cur_Chain) held
//    in the rack values and the chain's received box bytes (StoreRackValue), for another chain in
//    its received box bytes alone (ChainRackValue, StoreChainRackValue: no place where it has not
//    received the box); announced as Change{Subject::EffectRack, chain code, box, index, value}.
//  - the function and LFO/ASR panels: key {kEffectPanels, chain code, 0, cell}; range PanelRange, the
//    cell's chain parameter's; for the chain in edit held in the panel value and the chain's base
//    block byte (StorePanelValue; the panel value only without a chain model for the code), for
//    another chain in its base block byte alone; announced as
//    Change{Subject::EffectPanel, CUR_CHANNEL, kAny, cell, value}.
//  - the modulation rows: key {kEffectModulation, chain code, row 0..14, column 0..4}; range
//    ModulationRange, the field's or the row's parameter's; for the chain in edit held in the
//    modulation cell and the chain's row (StoreModulationValue), for another chain in its row alone
//    (its base block and row tables); no place without a chain model for the code, nor for a field
//    other than Box of a row without a box; announced as Change{Subject::EffectModulation,
//    CUR_CHANNEL, row, cell, value}.
// Each value is written by its one store function, so every holder of it takes it together. The
// sender of each domain is bound beside it in editing (editing/effects/effect_values_in_store.h).

#include <optional>

#include "model/parameters/parameter_facts.h"
#include "model/parameters/parameter_store.h"

namespace New_FXModule {

// The range an edited rack value must lie in: the one the definition record of the box's algorithm
// gives the parameter in the chain of that code (the range its control shows); what a box's
// parameter word holds where the chain or the record is missing. Nothing for a box (0..16) or
// index (0..70) outside the rack.
std::optional<parameter_facts::Range> RackRange(int chainCode, int box, int index);
// The range of the function or LFO/ASR value of a panel cell: its chain parameter's. Nothing for a
// cell without one.
std::optional<parameter_facts::Range> PanelRange(int cell);
// The range of a modulation field of the chain of that code: a box of the chain or none (-1 to its
// highest box, as the Box control offers them; the field's -1..15 without a chain model), a
// parameter, a source of 0..255 (as the Source control offers it), a signed pair; for the Parameter of a row with a box, the parameters that box has
// (ModulationParameterRange); for its Adjust and Depth, the range its parameter gives them
// (ModulationAmountRange) within the pair's. Nothing for a row (0..14) or column (0..4) outside
// the grid.
std::optional<parameter_facts::Range> ModulationRange(int chainCode, int row, int column);
// The parameters a row with a box may work on: 0 to the box's parameter count less one, in the
// chain of that code (MOD_BoxNum). Nothing for another column, a row without a box or a chain not
// held.
std::optional<parameter_facts::Range> ModulationParameterRange(int chainCode, int row, int column);
// The adjust or depth range of the parameter a row with a box works on (MOD_BoxFXID, MOD_ParPerBox),
// from its definition record (0..0 without one), as the Adjust and Depth controls show it (their
// MFX_SetParam, MFX_SetParamD). Nothing for another column or a row without a box.
std::optional<parameter_facts::Range> ModulationAmountRange(int row, int column);

parameter_store::Key RackKey(int chainCode, int box, int index);
parameter_store::Key PanelKey(int chainCode, int cell);
parameter_store::Key ModulationKey(int chainCode, int row, int column);

// The descriptions of the three domains, for binding to the store.
parameter_store::DomainValues& RackValues();
parameter_store::DomainValues& PanelValues();
parameter_store::DomainValues& ModulationValues();

}  // namespace New_FXModule
