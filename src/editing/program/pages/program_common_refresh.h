#pragma once
// What follows an edit of a program-common control besides its redraw: a change of "Globals" lays
// the program-wide rows out again and asks the instrument for the common section. Every window that
// shows the control (the common page, the organ editor, the layer page, the controller sliders)
// redraws it from the store's announcement of the edited key (Subject::ProgramCommon), by the group
// of the control.

namespace New_ProgramModule {

// Acts by the Group of common control `parameter`:
//   100 "Globals"       PRGGLB_SET_L; the common section of `channel` asked for (on line only)
//   101 "Globals" (organ mode)  PRGGLB_SET_K; the same request
// Any other group, and a channel or parameter outside the arrays, does nothing.
void PCMN_Update(int channel, int parameter);

}  // namespace New_ProgramModule
