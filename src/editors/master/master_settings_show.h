#pragma once
// How other windows open the master settings windows: the Mode menu's "MIDI SETTINGS" and
// "MASTER", the mode bar's "MIDI" and "MASTER", the app's window registry ("MasterMid",
// "MasterTab"). The window is made on first use and brought to the front; it asks the instrument
// for the master MIDI section when it becomes active.

void ShowMasterMid();
void ShowMasterTab();
