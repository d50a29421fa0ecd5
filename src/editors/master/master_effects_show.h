#pragma once
// How other windows open the master's EQ and compressor window ("Master  EQ and Compressor") and
// the master effects window ("Master FX"): the Effects menu, the mode bar's "EQ + COMP" and
// "EFFECT", the setup editor's Master FX page, the app's window registry ("MasterEQCOMP",
// "Master_AFX"). Each window is made on first use and brought to the front; it asks the instrument
// for the master effects section whenever it becomes active.

void ShowMasterEqComp();
void ShowMasterFx();
