#pragma once
// Loading the data folder into the object store once per run, and remembering whether it was
// loaded: the folder is saved at quit only then, so that a store that was never filled from it,
// or was filled only in part, is never written over the user's data.

#include "platform/dialogs/problem.h"

namespace app {

using DataFolderLoader = platform::Outcome (*)();

// Runs the loader (the data folder's own start-up load by default) and shows the problem it
// answers, if any. An error it throws is shown to the user, who is told that the data folder will
// not be saved in this run. Then names the resource files that could not be read, if any.
void loadDataFolder(DataFolderLoader loader = nullptr);

// True once a load has run to its end in this run (shellState().dataFolderLoaded).
bool dataFolderLoaded();

}  // namespace app
