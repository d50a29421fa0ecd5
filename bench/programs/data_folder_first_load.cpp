// The first load of the data folder in a fresh process, as the start-up runs it: the object store
// and the objects in edit made by the start-up's own step (InitializeZR5Class), then the splash's
// tick-1 load (app::loadDataFolder with the data folder's own start-up load) of the data folder
// of the preferences folder (XDG_CONFIG_HOME). Nothing else of the start-up runs, so the load is
// the first work to touch the store's memory. Prints the CPU time, wall time and page faults of
// the load alone ("load_…"), the programs and setups the store holds after it, and the peak
// memory; fails when the load answered a problem.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/main_window/composition_root.h"
#include "app/shell/data_folder_load.h"
#include "files/data_folder/data_folder.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "platform/data/folders.h"
#include "platform/dialogs/dialogs.h"
#include "print_dialogs.h"
#include "process_figures.h"

namespace {

// What the load answered: the data folder's own start-up load, its outcome kept for the check.
platform::Outcome& answered() {
    static platform::Outcome outcome;
    return outcome;
}

platform::Outcome loadAndKeep() {
    answered() = ZR5_File_Module::PreLoad_ZR5();
    return answered();
}

template <class Array>
int filled(const Array& cells) {
    int count = 0;
    for (int id = 0; id <= cells.lastId(); ++id) count += cells[id].OK() ? 1 : 0;
    return count;
}

}  // namespace

int main() {
    bench_child::spawnedAt();
    platform::setExecutableFolder(std::filesystem::read_symlink("/proc/self/exe").parent_path());
    bench::PrintDialogs dialogs;
    platform::setDialogs(&dialogs);
    ZR5_Program_Setup_Module::InitializeZR5Class();

    const bench_child::Mark before = bench_child::mark();
    app::loadDataFolder(&loadAndKeep);
    const bench_child::Mark after = bench_child::mark();
    if (!app::dataFolderLoaded() || !answered()) return 1;

    const ZR5Class& store = *editState().ZR5OBJ;
    bench_child::printFigures(bench_child::part("load", before, after) + " programs=" +
                              std::to_string(filled(store.Program)) + " setups=" + std::to_string(filled(store.Setup)));
    std::_Exit(0);
}
