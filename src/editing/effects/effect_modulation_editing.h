#pragma once
// Editing the Box and Parameter columns of the modulation rows of the chain in edit
// (editState().ZR5Chain(editState().Cur_Chain)): the box and parameter choosers, and
// bringing a row's cells and the chain's base block into line after its box or parameter changed.
// Rows are 0..14; the cells of row r are r (Box), r + 20 (Parameter), r + 40 (Adjust), r + 60
// (Source) and r + 80 (Depth).

#include <optional>

class FXChainClass;

namespace New_FXModule {

// The fields a row takes after its box or parameter changed below go the edit path of a field
// (the parameter store's modulation domain), held to the field's range: written into the chain in
// edit and the editor's values, announced and sent.

// The row now targets `box` (0..MOD_NOB, or -1 for none). With a box: the row's effect algorithm,
// the Parameter range 0..parameter count - 1, the parameter 0 (written to the chain and sent), then
// the Adjust and Depth cells reset for that parameter. (The open modulation window shows the row's
// other cells with a box and hides them without on the store's change of the row's Box.) Then the
// chain base is asked for again (RequestChainBaseAgain). A row or box outside the chain changes
// nothing.
void MOD_ChangeBox(int row, int box);

// The row's target box, as the chain in edit holds it, and that box's effect algorithm become the
// editor's values of the row (MOD_BoxNum, MOD_BoxFXID), for the modulation window to show them:
// -1 and 0 without a chain in edit, for a row without a target and for a box the chain does not
// have. Nothing is announced or sent. Answers the box; a row outside 0..14 changes nothing (-1).
int TakeRowTarget(int row);

// For a row with a target box: the Adjust cell's value becomes the minimum of its range in the
// store, the adjust range of the row's parameter, and that value is written to the chain and sent
// (the cell takes that range and the parameter's formats from the store's change of the row's
// parameter). A row without a box changes nothing and sends nothing.
void MOD_ChangeParamA(int row);
// The same for the Depth cell with the parameter's modulation-depth range.
void MOD_ChangeParamD(int row);

// The box chooser: "NONE" (answered as -1), then "Box n:  name" for the boxes 0..count of the
// chain in edit (at most its 16). Nothing when the menu is dismissed.
std::optional<int> MOD_PopFXBoxes(int count);
// The parameter chooser: the names of parameters 0..count of effect algorithm fxid, from their
// definition records. Nothing when the menu is dismissed.
std::optional<int> MOD_PopFXParam(int fxid, int count);

// Mouse release and contextual click of an effect panel control: nothing happens.
void FX_Par_MouseUp(int a, int b, int c, int d);
void FX_RightClick(int a, int b, int c);

// Asks the instrument again for the base of the chain in edit. An open transfer status window does
// it (TransferWindowViews::RecFX_ShowMe, mode 0). Without one: off line (editState().offline false)
// nothing is asked and the local rows stand; on line the request runs as a request transaction of
// the receive object, which ends with "No answer from the instrument" when the instrument stays
// silent, so nothing ever waits for it.
void RequestChainBaseAgain();
// A base block has been applied to the chain model: a request of RequestChainBaseAgain that still
// waits is complete.
void ChainBaseArrived();

}  // namespace New_FXModule
