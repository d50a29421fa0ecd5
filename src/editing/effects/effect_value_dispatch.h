#pragma once
// The one dispatch point of every effect control (the rack, the function, LFO/ASR and modulation
// panels): an accepted value goes into the effect value tables and to the instrument, and the open
// window that shows the control is told to repaint it; a click on a value field opens the control's
// value menu. The control's `Group` decides: 1 rack, 3 function, 5 LFO/ASR, 7 modulation row (its `Param`
// the column code 501..505, its `xIndex` the row).

#include "platform/problem.h"

class StSVirPRGCont;

namespace New_FXModule {

// An accepted value of an effect control; chainCode is editState().Cur_Chain, box the control's
// BoxNo, index its xIndex.
//  - Rack: STS_FXR(box, index), then the parameter change (4, box, index) to the chain's object and
//    sub-object (a chain code outside 0..34 sends nothing). The box's bytes in the chain model
//    (DAT_X) take the value too, where the box has been received.
//  - Function: STS_FXF(index), then the chain model's UpdChain at the control's Param (its byte).
//  - LFO/ASR: STS_FXF(index), then UpdChain at the index (its byte).
//  - Modulation row: Box goes to the chain's base block as the dump holds it (0-based, 255 255 for
//    none) and out as a parameter change counted from 1 (0 for none), then MOD_ChangeBox; Parameter,
//    Adjust, Source and Depth change nothing on a row without a box, else go through UpdChain
//    (Parameter then resets Adjust and Depth).
// Then the open window repaints the control (FX_Update). A function, LFO/ASR or modulation edit
// with no chain model in edit (editState().Cur_Chain names none) keeps its value in the panel,
// goes nowhere else, and answers kNoChainInEditText.
[[nodiscard]] platform::Outcome FX_ValueChanged(StSVirPRGCont& control, int chainCode, int box, int index, int value);

// The open window that shows the control repaints it, told by the change hub:
// Subject::EffectRackShown (the chain editor's rack panel of the box and the further-parameters
// panel), EffectFunctionShown, EffectLfoAsrShown, or EffectModulationShown (the modulation cell by
// the column; after a Parameter edit of a row with a box, EffectModulationRowShown too, and the
// row's four other cells are shown).
void FX_Update(StSVirPRGCont& control, int box, int index);

// The value menu of a control; a chosen value goes into the control (its PutValue, which drops a
// value outside its range) and so through FX_ValueChanged. Function controls 112..123 and LFO/ASR
// controls open the menu of their layer parameter; modulation rows open the box chooser (Box), the
// parameter chooser (Parameter) or the modulation-source menu (Source), and Adjust and Depth only
// repaint. Rack controls have no menu here. The menu opens at the pointer; dx and dy are not used.
void FX_ShowMenu(StSVirPRGCont& control, int chainCode, int box, int index, int dx, int dy);

// Attaches the dispatch as the page handler of the effect domains 703 and 705, and has every base
// block the chain model applies fill the modulation rows (InstallBaseApplication). Run once at
// start-up, after the effect tables are built.
void InstallEffectDispatch();
// Undoes InstallEffectDispatch (for tests).
void RemoveEffectDispatch();

}  // namespace New_FXModule
