#pragma once
// Globals that the editor start-up sets for the rest of the run.

namespace MacModule {

// The program runs with the Mac's conventions (Command+W closes, the Exit item is hidden);
// set at start-up and true for the whole run.
extern bool MACX;

}  // namespace MacModule

namespace Declaration_Module {

extern int Octave;     // note number added to the key offset of the computer-keyboard piano; 60
extern int ScreenRes;  // available width of the main screen at start-up, in pixels

}  // namespace Declaration_Module

namespace app {

// MACX false, Octave 60, ScreenRes 0 (tests).
void resetShellGlobals();

}  // namespace app
