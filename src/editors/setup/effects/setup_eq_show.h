#pragma once
// How other windows open the setup EQ and compressor window ("Setup EQ and Compressor"): the setup
// editor's "EQ + Comp" page button, the app's window registry ("SetupEQCOMP"). The window is made
// on first use and brought to the front; it asks the instrument for the setup's effect section when
// it becomes active.

void ShowSetupEqComp();
