/*
 * Runs the loader behind catch clauses, so that a load that throws ends in a message and the
 * start-up goes on. The flag set here decides later whether the quit saves the data folder.
 * Missing resource files are named last, whether the load succeeded or not.
 */
#include "app/shell/data_folder_load.h"

#include <exception>
#include <string>

#include "app/shell/shell_state.h"
#include "files/data_folder/data_folder.h"
#include "model/core/resource_texts.h"
#include "model/objects/edit_state.h"
#include "platform/dialogs/dialogs.h"

namespace app {

namespace {

void tellMissingResources() {
    const auto& missing = Resource_Texts::missing();
    if (missing.empty()) return;
    std::string names;
    for (const std::string& name : missing) names += (names.empty() ? "" : ", ") + name;
    platform::dialogs().message("These files of the program's resources could not be read: " + names);
}

void tellLoadFailure(const std::string& cause) {
    const std::string& nl = editState().NL;
    platform::dialogs().message("The data folder \"" + ZR5_File_Module::DataFolder().string() +
                                "\" could not be loaded: " + cause + nl +
                                "It will not be saved when the program closes, so that it stays as it was.");
}

}  // namespace

void loadDataFolder(DataFolderLoader loader) {
    try {
        const platform::Outcome loaded = (loader ? loader : &ZR5_File_Module::PreLoad_ZR5)();
        // Reached only when the loader returned: a throw skips this line and leaves the flag at
        // its start-up value, false. An outcome that carries a problem still counts as loaded.
        shellState().dataFolderLoaded = true;
        platform::show(loaded);
    } catch (const std::exception& error) {
        tellLoadFailure(error.what());
    } catch (...) {
        tellLoadFailure("an unknown error");
    }
    tellMissingResources();
}

bool dataFolderLoaded() { return shellState().dataFolderLoaded; }

}  // namespace app
