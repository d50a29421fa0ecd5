#pragma once
// The DSP block values of the layers of the programs in edit, bound to the parameter store under
// ParameterDomains::kDspBlocks: a key is (domain, channel 0..15, layer 0..32, the element
// layer_parameters::dspElement(block, slot) of a block 0..3 and a slot 0..10, 13 or 14).
//
// A value lives once, in the channel's DSP block table (ModToVP_module::Row(channel, layer).Box),
// which the layer block is rebuilt from. The range is the one the block's function gives the value
// (Alg_Fun_Module::BlockFunctionRange, the range its control shows) for the layer the block tables
// describe, the current channel's current layer; else, and for a source, the function id or a value
// the function gives no range, the slot's (ModToVP_module::slotRange). The store checks it once. A value taken is announced as a Subject::DspValue change whose
// parameter is the element. The sender is the store's one listener of the domain: it sends the
// value to the block's address unless GONOT holds sends back.
//
// The layer page shows a block value in the editor's values (New_ProgramModule PRG_LAY, at the
// element): ShowDspValue copies the held value there whenever the page shows it, so that what the
// page draws is always taken from the table.

#include <optional>

#include "model/parameters/parameter_store.h"

namespace Alg_Fun_Module {

// The store's key of DSP element `element` of layer `layer` of the program in edit on `channel`.
parameter_store::Key DspKey(int channel, int layer, int element);

// Binds the DSP block values to the run's store with their sender as the domain's one listener;
// the composition root binds them once, at the run's start.
void BindDspValues();

// The value the block table holds for an element; nothing for a number that is no DSP element with
// a value (slots 11 and 12 hold none) or indices outside the tables.
std::optional<int> HeldDspValue(int channel, int layer, int element);

// The range the block's function gives an element, as the store checks it; nothing where the store
// checks the slot's range instead (see above).
std::optional<parameter_facts::Range> DspFunctionRange(int channel, int layer, int element);

// The editor's value of an element (what the layer page draws) takes the held value; nothing where
// HeldDspValue answers nothing.
void ShowDspValue(int channel, int layer, int element);

}  // namespace Alg_Fun_Module
