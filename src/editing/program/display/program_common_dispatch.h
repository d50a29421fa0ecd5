#pragma once
// The value handler of the program-common domain (701): an edit of a program-common control lands
// here and takes the one edit path of a program-common parameter (ProgComm_Module::COM_Parameter):
// it is held to its range, stored once in every store that holds it, announced and sent.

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

// Handles an edit of common parameter `parameter` on `channel`: ProgComm_Module::COM_Parameter,
// then PCMN_Update asks for what the edit invalidates (the windows that show it redraw from the
// store's announcement). A channel or parameter outside the arrays changes nothing. A menu request of a
// common control goes to PCMN_ShowMenu.
void PCMN_ValueChanged(int channel, int parameter, int value);
// A release and a right-click on a common control: nothing to do.
void PCMN_Par_MouseUp(int channel, int parameter, int value);
void PCMN_RightClick(int channel, int parameter);

// Attaches the handler as the page of domain 701 to the change hub, so that the program-common
// controls reach it; Remove detaches the page (for tests).
void InstallProgramCommonDispatch();
void RemoveProgramCommonDispatch();

}  // namespace New_ProgramModule
