#pragma once
// Applying one edited program-common parameter of a channel's program in edit: the value goes into
// every store that holds it in one place, the open views of the program show it, and it goes to the
// instrument as one parameter-change message; a parameter that has no message of its own is covered
// by a send of the whole common block a little later.
//
// The windows redraw a value from the store's announcement of its key (Subject::ProgramCommon): the
// common page, the organ editor, the layer page, the controller sliders and the mixer's strip. The
// common page and the organ editor are open while their views are attached
// (ProgramDisplay::CommonPage and OrganEditor).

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
//  1. Globals (100): the program takes it (GlobalsON) only while the window that shows it is open,
//     the organ editor for an organ-mode program (editState().QH7_MODE), the common page for another.
//  2. Unless GONOT, the edit is sent (NRPN_Module::Send_NRPN_Prg); when it has no address, the
//     whole common block of `channel` is sent by the one-shot timer ClockWin::PrgCOMM_snd, for an
//     organ-mode program too.
// A channel or parameter outside the arrays, or a channel without a program in edit: nothing.
void ShowAndSendCommonValue(int channel, int parameter, int value);

}  // namespace ProgComm_Module
