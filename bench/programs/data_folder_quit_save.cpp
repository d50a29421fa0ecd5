// The quit's save of the data folder as the first save of a fresh process: the start-up's load of
// the data folder of the preferences folder (XDG_CONFIG_HOME, as programs/data_folder_first_load.cpp
// runs it), a change to one object of each kind written at close (so that every file written at
// close is written), then the close's data-folder step (ZR5_File_Module::PreSave_App). Prints the
// CPU time, wall time and page faults of the save alone ("save_…"), the wall time of a second save
// with nothing changed since ("unchanged_wall_s"), and the peak memory; fails when the load or a
// save answered a problem.

#include <cstdint>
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
#include "support/write_seam.h"

namespace {

platform::Outcome& answered() {
    static platform::Outcome outcome;
    return outcome;
}

platform::Outcome loadAndKeep() {
    answered() = ZR5_File_Module::PreLoad_ZR5();
    return answered();
}

// Byte 0 of the object's data set to `one`, or to `other` when it holds `one` already: a change
// from what the folder holds, whatever an earlier run left there.
template <class Object>
void change(Object& object, std::uint8_t one, std::uint8_t other) {
    object.DATA.setU8(0, object.DATA.size() > 0 && object.DATA.u8(0) == one ? other : one);
}

void changeEveryKindWrittenAtClose(ZR5Class& store) {
    change(store.Program.write(test_seam::key, 1), 'A', 'B');
    change(store.Setup.write(test_seam::key, 1), 'A', 'B');
    change(store.FXXChain.write(test_seam::key, 1), 'A', 'B');
    change(store.Alg.write(test_seam::key, 1), 0, 1);
}

}  // namespace

int main() {
    bench_child::spawnedAt();
    platform::setExecutableFolder(std::filesystem::read_symlink("/proc/self/exe").parent_path());
    bench::PrintDialogs dialogs;
    platform::setDialogs(&dialogs);
    ZR5_Program_Setup_Module::InitializeZR5Class();
    app::loadDataFolder(&loadAndKeep);
    if (!app::dataFolderLoaded() || !answered()) return 1;
    changeEveryKindWrittenAtClose(*editState().ZR5OBJ);

    const bench_child::Mark before = bench_child::mark();
    const platform::Outcome saved = ZR5_File_Module::PreSave_App();
    const bench_child::Mark after = bench_child::mark();
    if (!saved) return 1;
    const platform::Outcome again = ZR5_File_Module::PreSave_App();
    const bench_child::Mark unchanged = bench_child::mark();
    if (!again) return 1;

    char more[64];
    std::snprintf(more, sizeof more, " unchanged_wall_s=%.6f", unchanged.wall - after.wall);
    bench_child::printFigures(bench_child::part("save", before, after) + more);
    std::_Exit(0);
}
