#pragma once
// The value handler of the program-common domain (701): an edit of a program-common control lands
// here, is kept within its range, goes into the channel's common values and is applied to the
// program in edit (ProgComm_Module::COM_Parameter).

namespace New_ProgramModule {

// Handles an edit of common parameter `parameter` on `channel`. The value is first held to the
// range of the parameter's control (for the aux sends 86 and 87, the bound their type sets) where
// the control is defined, and always to the range a parameter-change message carries. It is stored
// in PRG_COM, applied through COM_Parameter, and then told to the change hub's subscribers
// (Subject::ProgramCommon) so that every open editor can redraw it; for the aux types 176 and 177
// the matching send level 86 or 87 then goes to 0 the same way (stored, applied, sent, told).
// Last, PCMN_Update redraws it on the window that shows its group and asks for what the edit
// invalidates. A channel or parameter outside the arrays changes nothing. A menu request of a
// common control goes to PCMN_ShowMenu.
void PCMN_ValueChanged(int channel, int parameter, int value);
// A release and a right-click on a common control: nothing to do.
void PCMN_Par_MouseUp(int channel, int parameter, int value);
void PCMN_RightClick(int channel, int parameter);

// The range PCMN_ValueChanged holds a value of `parameter` on `channel` to.
struct CommonRange {
    int min;
    int max;
};
CommonRange commonRange(int channel, int parameter);

// Attaches the handler as the page of domain 701 to the change hub, so that the program-common
// controls reach it; Remove undoes it (for tests).
void InstallProgramCommonDispatch();
void RemoveProgramCommonDispatch();

}  // namespace New_ProgramModule
