#pragma once
// Applying one edited program-common parameter of a channel's program in edit: the open views of
// the program show it, the program in edit takes it, and it goes to the instrument as one
// parameter-change message; a parameter that has no message of its own is covered by a send of the
// whole common block a little later.
//
// The windows hear what to redraw from the change hub; the common page and the organ editor are open
// while their views are attached (ProgramDisplay::CommonPage and OrganEditor).

namespace ProgComm_Module {

// Applies common parameter `parameter` (0..200) = `value` of the program in edit on `channel`
// (0..15). The caller has already stored the value in New_ProgramModule::PRG_COM (and, for the aux
// types 176 and 177, set the matching send level 86 or 87 there to 0).
//  1. For the aux types 176 and 177 the program's send level 86 or 87 is set to 0.
//     Windows. An organ-mode program (editState().QH7_MODE): only while the organ editor is open, it
//     redraws the routing, send, output and aux parameters (Subject::OrganEditorControl); the
//     play-mode parameters 38, 101..105 and 199 are redrawn on the common page instead
//     (Subject::CommonPageControl, while it is open). Any other program: only while the common page
//     is open, it redraws 176/177 (with their send level) and 100. Parameter 100 then sets the
//     program's GlobalsON. The mixer hears the strip's routing and level parameters
//     (Subject::MixerParameter, shown by its xMIX_Parameter) and keeps the aux types in its strip cells (Subject::MixerCell).
//  2. The program in edit takes the value (CMN_E).
//  3. Unless GONOT, the edit is sent (NRPN_Module::Send_NRPN_Prg); when it has no address, the
//     whole common block of `channel` is sent by the one-shot timer ClockWin::PrgCOMM_snd, for an
//     organ-mode program too.
// A channel or parameter outside the arrays, or a channel without a program in edit, changes
// nothing.
void COM_Parameter(int channel, int parameter, int value);

}  // namespace ProgComm_Module
