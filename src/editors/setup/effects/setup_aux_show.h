#pragma once
// How other windows open the setup aux effects window ("Setup FX"): the setup editor's page button,
// the app's window registry ("Setup_AFX"). The window is made on first use and brought to the front;
// it asks the instrument for the setup's effect section when it becomes active.

void ShowSetupAuxEffects();
