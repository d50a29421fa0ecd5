#pragma once
// The page handlers of the organ-mode domain (707): an edit of an organ-mode control is stored
// through PRG_QH7_SET, applied to the program in edit and sent on the edited channel, and announced
// as a Subject::OrganParameter change (value = the stored value): the percussion window redraws
// the percussion parameters, the organ-mode editor every other one. Eighteen organ parameters are played on the
// instrument through virtual-parameter slots: their edit also sets the slot's control (common
// control 200 + slot), which sends the slot value.

#include "model/organ_parameter_description.h"

namespace New_ProgramModule {

inline constexpr int kOrganModeSwitch = organ_parameters::kMode;
inline constexpr int kPercussionGroup = organ_parameters::code(organ_parameters::Panel::Percussion);
inline constexpr int kSlotControls = 200;  // common control 200 + slot

void QH7L_ValueChanged(int channel, int parameter, int value);
// True when the edit was handled as a virtual-parameter edit.
bool QH7L_ValueChanged_VPT(int channel, int parameter, int value);
void QH7L_ShowMenu(int channel, int parameter, int dx, int dy);
// A release and a right-click on an organ control: nothing to do.
void QH7L_Par_MouseUp(int channel, int parameter, int value);
void QH7L_RightClick(int channel, int parameter);
// Announces the edit of an organ parameter; "Mode" and "Steps" first ask for the organ section again
// (on line), and "Steps" sets the drawbars' range.
void QH7L_Update(int channel, int parameter);
// Whether an organ parameter belongs to the percussion window (its control's group is
// kPercussionGroup) rather than to the organ-mode editor.
bool IsPercussionParameter(int parameter);

// Attaches the handlers as the page of domain 707; Remove undoes it.
void InstallOrganValueHandlers();
void RemoveOrganValueHandlers();

}  // namespace New_ProgramModule
