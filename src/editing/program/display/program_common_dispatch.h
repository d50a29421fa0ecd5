#pragma once
// The value handler of the program-common domain (701): an edit of a program-common control lands
// here and takes the one edit path of a program-common parameter (ApplyCommonValue): it is held to
// its range, stored once in every store that holds it, announced and sent.

namespace New_ProgramModule {

// The range an edit of `parameter` on `channel` is held to: the description's range of the
// parameter, with the named override of the aux sends 86 and 87 (the bound their type sets on the
// channel, PRG_COM_MAX_86 / _87), and always the range a parameter-change message carries; the
// message's range alone for a parameter the description gives none.
struct CommonRange {
    int min;
    int max;
};
CommonRange commonRange(int channel, int parameter);

// The one edit path of common parameter `parameter` (0..200) of the program in edit on `channel`
// (0..15), through the parameter store (program_common_in_store.h): the value is held to
// commonRange (a value outside it is clamped, not refused), checked once and written once
// (ProgComm_Module::StoreCommonValue; an aux type 176/177 also resets its send level 86/87 to 0),
// announced as a Subject::ProgramCommon change, shown and sent
// (ProgComm_Module::ShowAndSendCommonValue; then the reset send level the same way, so that the
// instrument and the editor agree on it), and the reset send level announced too. False for a
// channel or parameter outside the arrays (nothing changes), and for a channel without a program
// in edit, which keeps the value in the editor's values only, neither announced nor sent.
bool ApplyCommonValue(int channel, int parameter, int value);

// Handles an edit of common parameter `parameter` on `channel`: ApplyCommonValue, then PCMN_Update
// redraws it on the window that shows its group and asks for what the edit invalidates. A channel
// or parameter outside the arrays changes nothing. A menu request of a common control goes to
// PCMN_ShowMenu.
void PCMN_ValueChanged(int channel, int parameter, int value);
// A release and a right-click on a common control: nothing to do.
void PCMN_Par_MouseUp(int channel, int parameter, int value);
void PCMN_RightClick(int channel, int parameter);

// Attaches the handler as the page of domain 701 to the change hub, so that the program-common
// controls reach it, and binds the common values to the parameter store; Remove detaches the page
// (for tests).
void InstallProgramCommonDispatch();
void RemoveProgramCommonDispatch();

}  // namespace New_ProgramModule
