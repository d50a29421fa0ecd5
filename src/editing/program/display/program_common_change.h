#pragma once
// Applying one edited program-common parameter of a channel's program in edit: the value goes into
// every store that holds it in one place, the open views of the program show it, and it goes to the
// instrument as one parameter-change message; a parameter that has no message of its own is covered
// by a send of the whole common block a little later.
//
// The windows hear what to redraw from the change hub; the common page and the organ editor are open
// while their views are attached (ProgramDisplay::CommonPage and OrganEditor). The common page
// redraws only from the store's announcement of a key (Subject::ProgramCommon).

namespace ProgComm_Module {

// The one edit path of common parameter `parameter` (0..200) of the program in edit on `channel`
// (0..15), through the parameter store (program_common_in_store.h): the value is held to
// New_ProgramModule::commonRange (a value outside it is clamped, not refused), checked once and
// written once (StoreCommonValue; an aux type 176/177 also resets its send level 86/87 to 0),
// announced as a Subject::ProgramCommon change, shown and sent as one message at most
// (ShowAndSendCommonValue), and the reset send level announced too, so that the windows redraw it;
// the instrument is sent the type alone. False for a channel or parameter outside the arrays
// (nothing changes), and for a channel without a program in edit, which keeps the value in the
// editor's values only, neither announced nor sent.
bool COM_Parameter(int channel, int parameter, int value);

// Writes common parameter `parameter` (0..200) = `value`, as the editor shows it, once into the
// program in edit on `channel` (0..15): the editor's values through New_ProgramModule::PRG_COM_SET
// (with the bounds and rows that follow them) and, when the channel has a program in edit, its
// expanded common values (CMN_E) in the form the program holds
// (program_common_parameters::heldValue). A new aux type (176, 177) starts its send level (86, 87)
// from 0 in both. A channel or parameter outside the arrays: nothing is written.
void StoreCommonValue(int channel, int parameter, int value);

// Shows and sends an edit that the program in edit on `channel` already holds (the store's listener
// of the program-common domain, after the store announced the key as a Subject::ProgramCommon change,
// from which the common page redraws):
//  1. Windows. An organ-mode program (editState().QH7_MODE): only while the organ editor is open, it
//     redraws the parameters the description marks for it (Subject::OrganEditorControl), the aux
//     types 176/177 with their send level and Globals (100). Any other program: while the common
//     page is open, parameter 100 sets the program's GlobalsON. The mixer hears the parameters
//     marked for its strip (Subject::MixerParameter, shown by its xMIX_Parameter) and keeps the aux
//     types in its strip cells (Subject::MixerCell).
//  2. Unless GONOT, the edit is sent (NRPN_Module::Send_NRPN_Prg); when it has no address, the
//     whole common block of `channel` is sent by the one-shot timer ClockWin::PrgCOMM_snd, for an
//     organ-mode program too.
// A channel or parameter outside the arrays, or a channel without a program in edit: nothing.
void ShowAndSendCommonValue(int channel, int parameter, int value);

}  // namespace ProgComm_Module
