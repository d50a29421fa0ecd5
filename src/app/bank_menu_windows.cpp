/*
 * Answers the bank menus: the loader entries just tell the user that the feature is not there yet,
 * a library add shows the result of the upkeep call, and renames go to callbacks. The one instance
 * is made on first use, and its address is what the change hub receives.
 */
#include "app/bank_menu_windows.h"

#include <string>

#include "app/status_line.h"
#include "editing/banks/program_library_upkeep.h"
#include "model/change_hub.h"

namespace app {

void BankMenuWindows::ProgramLoader_ShowMeX(int, int) { tellNotThereYet("The program object loader"); }
void BankMenuWindows::ProgramLoader_SaveProgram(int, int) { tellNotThereYet("Saving a program arrangement"); }
void BankMenuWindows::ProgramLoader_LoadProgram(int, int) { tellNotThereYet("Loading a program arrangement"); }
void BankMenuWindows::SetupLoader_ShowMeX(int) { tellNotThereYet("The Multi object loader"); }
void BankMenuWindows::SetupLoader_SaveSetup(int) { tellNotThereYet("Saving a Multi arrangement"); }
void BankMenuWindows::SetupLoader_LoadSetup(int) { tellNotThereYet("Loading a Multi arrangement"); }
void BankMenuWindows::AddToProgramLibrary(int id) { platform::show(LibraryUpkeep::AddStoredProgramToLibrary(id)); }

void BankMenuWindows::RenameProgram(int id) {
    // An empty std::function throws std::bad_function_call when called, so an unset callback leads
    // to a notice instead.
    if (renameProgram) {
        renameProgram(id);
    } else {
        tellNotThereYet("The program bank view");
    }
}

void BankMenuWindows::RenameSetup(int id) {
    if (renameSetup) {
        renameSetup(id);
    } else {
        tellNotThereYet("The Multi bank view");
    }
}

BankMenuWindows& bankMenuWindows() {
    static BankMenuWindows windows;
    return windows;
}

void attachBankMenuWindows() { changeHub().attach<Menu_Module::BankMenuTargets>(&bankMenuWindows()); }

}  // namespace app
