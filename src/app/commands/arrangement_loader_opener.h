#pragma once
// The Program and Multi loaders as the rest of the application opens them: each call reaches the
// loader's one window (made hidden when there is none) and runs one of its entry points. The wait
// window's step that hands the program in edit to the Program loader reaches it through the view
// attached here.

namespace DeferredSteps {
class ProgramLoaderImport;
}  // namespace DeferredSteps

namespace app {

// The Program loader on stored program `id` (0: the program in edit) of `channel`; saving program
// `id` with what it depends on as an arrangement file; loading an arrangement file for it.
void ShowProgramLoader(int channel, int id);
void SaveProgramArrangement(int id, int channel);
void LoadProgramArrangement(int id, int channel);
// The same for the Multi loader.
void ShowSetupLoader(int id);
void SaveSetupArrangement(int id);
void LoadSetupArrangement(int id);

// The Program loader's side of the wait window's "LoadToPrgLoader" step, which the composition root
// attaches for the run.
DeferredSteps::ProgramLoaderImport& programLoaderImport();
// Installs for the run the wait window that reads a channel's program in edit for the panels.
void installProgramInEditReader();

}  // namespace app
