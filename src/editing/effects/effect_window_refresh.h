#pragma once
// The refresh of the open effect editor windows: FX_Update repaints an effect control on the panels
// of the open windows that show it. The store's change of an effect value calls it for the value's
// control (Subject::EffectRack, EffectPanel, EffectModulation, heard from InstallEffectRefresh on),
// and so does a menu request of a modulation row's Adjust or Depth cell, which opens no menu.
//
// A window's panel is attached to the change hub as an EffectControlPanel while the window is open,
// at the slot of its place below; a place with no panel attached belongs to a closed window, and
// nothing is repainted there.

class StSVirPRGCont;

namespace New_FXModule {

class EffectControlPanel {
public:
    virtual ~EffectControlPanel() = default;
    // Repaints control `index` of the panel with its current value.
    virtual void Par_SetValueF(int index) = 0;
    // Shows or hides control `index`; a control already so is left as it is.
    virtual void Par_SetVisibleF(int index, bool shown) = 0;
};

// The places: the chain editor's panel of box b (FXWin.FXRack(b)) at slot b, 0..15, then the
// further-parameters window's box panel (FXMore.FXRack), the function window's panel
// (FXFUNWin.FunWin), the LFO/ASR window's (FXALFO.FXLFO) and the modulation window's (FXMODWin.FXMOD).
inline constexpr int kFurtherParametersPanel = 16;
inline constexpr int kFunctionPanel = 17;
inline constexpr int kLfoAsrPanel = 18;
inline constexpr int kModulationPanel = 19;

// Repaints the control on the open panels that show it, by its Group:
//  - 1, a rack value: index `index` on the chain editor's panel of box `box`, and on the
//    further-parameters panel (whatever box it shows: it repaints its own box's control);
//  - 3, a function value: `index` on the function panel; 5, an LFO/ASR value: on the LFO/ASR panel;
//  - 7, a modulation row (`index` the row): on the modulation panel, the row's cell of the
//    control's column (its Param, 501..505); after a Parameter cell, a row with a target box
//    (MOD_BoxNum) also shows its Parameter, Adjust, Source and Depth cells, in that order.
// Another group or column code repaints nothing; `box` is read for a rack value only.
void FX_Update(const StSVirPRGCont& control, int box, int index);

// From Install on, the store's change of an effect value calls FX_Update for its control: a rack
// value's control of its box and index, a panel value's control of its cell, a modulation field's
// cell control for its row. A change of a row's Box also shows the row's other four cells on the
// modulation panel when it names a box and hides them when it names none. Remove ends it.
void InstallEffectRefresh();
void RemoveEffectRefresh();

}  // namespace New_FXModule
