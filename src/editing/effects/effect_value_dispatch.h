#pragma once
// The one dispatch point of every effect control (the rack, the function, LFO/ASR and modulation
// panels): an accepted value goes into the effect value tables and to the instrument, and the open
// window that shows the control is told to repaint it; a click on a value field opens the control's
// value menu. The control's `Group` decides: 1 rack, 3 function, 5 LFO/ASR, 7 modulation row (its `Param`
// the column code 501..505, its `xIndex` the row).

#include <optional>

#include "model/parameters/parameter_facts.h"
#include "platform/dialogs/problem.h"

class StSVirPRGCont;

namespace New_FXModule {

// The range an edited rack value must lie in: what a box's parameter word holds (the control gives
// the range of the box's algorithm). Nothing for a box (0..16) or index (0..70) outside the rack.
std::optional<parameter_facts::Range> RackRange(int box, int index);

// The one edit path of a rack value: checked against RackRange, written once (StoreRackValue: the
// rack values and the received box's bytes of the chain of `chainCode`), announced as a
// Subject::EffectRack change keyed by the box and index, and sent through the box parameter's
// address to the chain's object and sub-object (a chain code outside 0..34 sends nothing). False,
// with nothing changed, for a box, index or value outside.
bool ApplyRackValue(int chainCode, int box, int index, int value);

// The range of the function or LFO/ASR value of a panel cell: its chain parameter's. Nothing for a
// cell without one.
std::optional<parameter_facts::Range> PanelRange(int cell);

// The one edit path of a function or LFO/ASR value, by its control's panel cell: checked against the
// chain parameter's range, written once (StorePanelValue: the panel value and the byte of the chain
// in edit), announced as a Subject::EffectPanel change keyed by the cell, and sent through the chain
// parameter's address. False, with nothing changed, for a cell without a chain parameter or a value
// outside its range; false too with no chain in edit, the value then kept in the panel only (and
// announced) and not sent.
bool ApplyPanelValue(int cell, int value);

// The one edit path of a modulation field: checked against the field's range (a box of the chain or
// none, a parameter, a signed pair), written once, announced and sent (WriteModulationValue), then
// the row follows it: a Box edit retargets the row (MOD_ChangeBox), a Parameter edit resets Adjust
// and Depth (MOD_ChangeParamA, MOD_ChangeParamD). False, with nothing changed, for a row, column or
// value outside, for a field other than Box of a row without a box, or with no chain in edit.
bool ApplyModulationValue(int row, int column, int value);

// An accepted value of an effect control; chainCode is editState().Cur_Chain, box the control's
// BoxNo, index its xIndex.
//  - Rack: ApplyRackValue(chainCode, box, index).
//  - Function and LFO/ASR: ApplyPanelValue(index).
//  - Modulation row (index the row, the column from the control's Param): ApplyModulationValue. The
//    Box goes to the chain's base block as the dump holds it (0-based, 255 255 for none) and out as
//    a parameter change counted from 1 (0 for none); Parameter, Adjust, Source and Depth change
//    nothing on a row without a box.
// Then the open window repaints the control (FX_Update); a refused value repaints nothing. A
// function or LFO/ASR edit with no chain model in edit (editState().Cur_Chain names none) keeps
// its value in the panel (and repaints it) and goes nowhere else, a modulation edit changes
// nothing, and both answer kNoChainInEditText.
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
