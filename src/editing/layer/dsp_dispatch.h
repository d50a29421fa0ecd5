#pragma once
// Applying an edit of one DSP block parameter of a layer, and the pop-up menu in which the user
// chooses the DSP function of a block.
//
// Block parameters: 0..10 the main value and its control rows, 13 the output, 14 the function id.
// An edit is set in the parameter store (editing/layer/dsp_values_in_store.h): checked against the
// slot's range, held once in the channel's DSP block table, announced as a Subject::DspValue change
// whose parameter is DspLayerParameter(block, parameter), and sent by the store's listener unless
// editState().GONOT.
//
// The windows listen to the change hub while they are open: the layer page redraws the control of
// an edit of the current channel and layer from the store's announcement of its key
// (Subject::DspValue, New_ProgramModule::LayerPageTakesDspEdit); after a function change the layer
// page's DSP panel shows the block functions and the algorithm diagrams repaint
// (Subject::DspDiagramShown).

#include <optional>

#include "model/parameters/layer_parameter_description.h"

namespace Alg_Fun_Module {

// The layer parameter number of block parameter `parameter` (0..10, 13) of `block`.
constexpr int DspLayerParameter(int block, int parameter) { return layer_parameters::dspElement(block, parameter); }
// The address a block parameter is sent under, as the layer description gives the block's sends:
// from the block's first value send on for 0..10, its output send for 13, its function send for the
// function id 14. Nothing for another parameter or a block outside 0..3.
std::optional<int> DspSendAddress(int block, int parameter);

// The function id the menu's "NONE" entry carries; choosing it applies id 0.
constexpr int kNoneTag = 60;

// Applies block parameter `parameter` = `value` of `block` for layer `layer` (0..32) of the program
// in edit on `channel` (0..15) through the parameter store: a value outside the slot's range, or a
// block, parameter, channel or layer outside the ranges above, changes nothing. For the current
// channel and layer a function id recomputes the block captions and tables, the DSP panel shows
// them and the diagrams repaint.
void LAY_Mod_Parameter(int block, int parameter, int channel, int layer, int value);

// The editor's value of block parameter `parameter` of `block` takes the block table's value of
// layer `layer` of `channel` (ShowDspValue): the layer page's DSP panel shows a block's values so.
// Indices outside the ranges above change nothing.
void ShowBlockValue(int block, int parameter, int channel, int layer);

// The store's keys of the layer page's DSP block controls: a control whose block's function gives
// its value a range takes the key (ParameterDomains::pageOf(kDspBlocks), keyOf of a block event:
// channel, layer, block, index the block parameter), whose store range is that one; a source, the
// function id or a value the function gives no range has none and keeps its own. Attached once at
// the run's start.
void InstallDspBlockKeys();
void RemoveDspBlockKeys();

// Offers the DSP functions that fit `block` in the current algorithm ("NONE" first) and applies the
// choice to the current channel and layer: the function id is applied and sent (the DSP panel shows
// the functions again), and (on line only) the layer and its algorithm are asked for again. No menu is shown when no
// function fits; nothing is applied when the menu is dismissed.
void PopMenuAlgFun(int block);

}  // namespace Alg_Fun_Module
