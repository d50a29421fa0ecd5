/*
 * Builds the File menu and routes the chosen tag: save and load are handed to the window openers
 * with the current setup's number, while the initial setup goes through the setup selection, whose
 * Outcome is passed back to the caller.
 */
#include "editing/setup/pages/setup_file_menu.h"

#include <optional>

#include "editing/setup/base/setup_selection.h"
#include "model/core/change_hub.h"
#include "model/core/window_openers.h"
#include "model/objects/edit_state.h"
#include "model/setup/setup_in_edit.h"

namespace Setup_Menu_Module {

std::vector<platform::MenuItem> FileItems() {
    return {
        {"Save " + editState().ZR5SET.SetupName() + " " + "As...", kSaveSetup},
        {"Load Setup from file", kLoadSetup},
        {"-", 0},
        {"Initial Setup", kInitialSetup},
    };
}

platform::Outcome HandlerPopUpFile(int code) {
    const int id = editState().CUR_SetNo;
    switch (code) {
        case kSaveSetup:
            openWindows(&WindowOpeners::SetupLoader_SaveSetup, id);
            // The opener's result does not reach this function, so the empty Outcome does not tell
            // whether a file was written.
            return {};
        case kLoadSetup:
            openWindows(&WindowOpeners::SetupLoader_LoadSetup, id);
            return {};
        case kInitialSetup: return SetupSelection::SelectSetup(kInitialSetupId);
        default: return {};
    }
}

platform::Outcome PopUpFile(int, int, int) {
    const std::optional<int> code = platform::dialogs().popupMenu(FileItems());
    if (!code || *code == 0) return {};
    return HandlerPopUpFile(*code);
}

}  // namespace Setup_Menu_Module
