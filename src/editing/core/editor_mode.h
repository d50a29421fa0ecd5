#pragma once
// The editor's mode (editState().ZR5_Mode): 0 program, 1 setup, 2 song, as every editor reads it.

namespace EditorMode {

// The mode becomes `mode`. Only the value changes: the mode switch of the main window
// (Win_Manage_Module::Change_Mode) moves the panels and tells the instrument.
void Set(int mode);

}  // namespace EditorMode
