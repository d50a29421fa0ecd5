#pragma once
// What follows an edit of a program-common control: the open window that shows the control's group
// redraws it, and a change of "Globals" lays the program-wide rows out again and asks the instrument
// for the common section.

namespace New_ProgramModule {

// Acts by the Group of common control `parameter` (odd codes are the organ-mode layout's):
//   100 "Globals"       PRGGLB_SET_L; the common section of `channel` asked for (on line only)
//   101 "Globals" (organ mode)  PRGGLB_SET_K; the same request; the organ editor redraws it
//   111 113 115 116 119 121 123 the organ editor redraws it
//   114                         the controller slider window redraws it
//   117 118 120 124             the layer page redraws it (while it is open)
// The common page's groups (100 102 104 110 112 122 200) are redrawn by the page itself from the
// store's announcement of the edited key (Subject::ProgramCommon), so nothing here redraws them.
// Any other group, and a channel or parameter outside the arrays, does nothing. The windows hear the
// redraw from the change hub (Subject::OrganEditorControl, SliderControl, LayerPageControl;
// channel = `channel`).
void PCMN_Update(int channel, int parameter);

}  // namespace New_ProgramModule
