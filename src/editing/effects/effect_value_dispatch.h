#pragma once
// The one dispatch point of every effect control (the rack, the function, LFO/ASR and modulation
// panels): an accepted value goes into the effect value tables and to the instrument; the store's
// change of its key has the open windows that show it repaint it (FX_Update,
// effect_window_refresh.h). A click on a value field opens the control's value menu. The control's `Group` decides: 1 rack, 3 function, 5 LFO/ASR, 7 modulation row (its `Param`
// the column code 501..505, its `xIndex` the row).

#include <optional>

#include "model/parameters/parameter_store.h"
#include "platform/dialogs/problem.h"

class StSVirPRGCont;

namespace New_FXModule {

// The edit paths of the effect values: each is one set of the parameter store (the effect domains
// of effect_values_in_store.h), which checks the value against its domain's range once (RackRange, PanelRange, ModulationRange), writes
// it once through its one store function, announces it (Subject::EffectRack, EffectPanel,
// EffectModulation) and hands it to the domain's sender
// (params/effects/effect_domain_values.h, editing/effects/effect_values_in_store.h).

// A rack value of box `box`, index `index` of the chain of `chainCode`: sent through the box
// parameter's address to the chain's object and sub-object (a chain code outside 0..34 sends
// nothing). False, with nothing changed, for a box, index or value outside.
bool ApplyRackValue(int chainCode, int box, int index, int value);

// A function or LFO/ASR value, by its control's panel cell, of the chain in edit: written into the
// panel value and the chain's byte, and sent through the chain parameter's address. False, with
// nothing changed, for a cell without a chain parameter or a value outside its range; false too with
// no chain in edit, the value then kept in the panel only (and announced) and not sent.
bool ApplyPanelValue(int cell, int value);

// A modulation field of the chain in edit, then the row follows it: a Box edit retargets the row
// (MOD_ChangeBox), a Parameter edit resets Adjust and Depth (MOD_ChangeParamA, MOD_ChangeParamD).
// False, with nothing changed, for a row, column or value outside, for a field other than Box of a
// row without a box, or with no chain in edit.
bool ApplyModulationValue(int row, int column, int value);

// An accepted value of an effect control; chainCode is editState().Cur_Chain, box the control's
// BoxNo, index its xIndex.
//  - Rack: ApplyRackValue(chainCode, box, index).
//  - Function and LFO/ASR: ApplyPanelValue(index).
//  - Modulation row (index the row, the column from the control's Param): ApplyModulationValue. The
//    Box goes to the chain's base block as the dump holds it (0-based, 255 255 for none) and out as
//    a parameter change counted from 1 (0 for none); Parameter, Adjust, Source and Depth change
//    nothing on a row without a box.
// The store announces each value it takes (Subject::EffectRack, EffectPanel, EffectModulation), and
// its change has FX_Update repaint the control on the open windows: nothing else repaints, and a
// refused value repaints nothing. A function or LFO/ASR edit with no chain model in edit
// (editState().Cur_Chain names none) keeps its value in the panel (announced) and goes nowhere
// else, a modulation edit changes nothing, and both answer kNoChainInEditText.
[[nodiscard]] platform::Outcome FX_ValueChanged(StSVirPRGCont& control, int chainCode, int box, int index, int value);

// The store's key FX_ValueChanged sets for the control, where the store's range is the one the
// control shows: a rack value whose box has a definition record for it, or a function or LFO/ASR
// panel cell of the chain in edit, or the Adjust or Depth of a modulation row with a box, whose range
// the row's parameter gives. Nothing for another modulation field.
std::optional<parameter_store::Key> FX_KeyOf(const StSVirPRGCont& control, int chainCode, int box, int index);

// The value menu of a control; a chosen value goes into the control (its PutValue) and so through
// FX_ValueChanged, where the store refuses a value outside its range. Function controls 112..123 and LFO/ASR
// controls open the menu of their layer parameter; modulation rows open the box chooser (Box), the
// parameter chooser (Parameter) or the modulation-source menu (Source); Adjust and Depth have none,
// and their request only repaints their cell on the open modulation window (FX_Update). A chosen
// value is repainted by the store's change of it. Rack controls have no menu here. The menu opens
// at the pointer; dx and dy are not used.
void FX_ShowMenu(StSVirPRGCont& control, int chainCode, int box, int index, int dx, int dy);

// Attaches the dispatch as the page handler of the effect domains 703 and 705, has every base
// block the chain model applies fill the modulation rows (InstallBaseApplication), and has the
// store's change of an effect value repaint it (InstallEffectRefresh). Run once at start-up, after
// the effect tables are built.
void InstallEffectDispatch();
// Undoes InstallEffectDispatch (for tests).
void RemoveEffectDispatch();

}  // namespace New_FXModule
