#include "app/bank_menu_windows.h"

#include <string>

#include "app/status_line.h"
#include "model/change_hub.h"

namespace app {

namespace {

void notThere(const std::string& words) { showStatus(words + " is not there yet."); }

}  // namespace

void BankMenuWindows::ProgramLoader_ShowMeX(int, int) { notThere("The program object loader"); }
void BankMenuWindows::ProgramLoader_SaveProgram(int, int) { notThere("Saving a program arrangement"); }
void BankMenuWindows::ProgramLoader_LoadProgram(int, int) { notThere("Loading a program arrangement"); }
void BankMenuWindows::SetupLoader_ShowMeX(int) { notThere("The Multi object loader"); }
void BankMenuWindows::SetupLoader_SaveSetup(int) { notThere("Saving a Multi arrangement"); }
void BankMenuWindows::SetupLoader_LoadSetup(int) { notThere("Loading a Multi arrangement"); }
void BankMenuWindows::AddToProgramLibrary(int) { notThere("The program library"); }

void BankMenuWindows::RenameProgram(int id) {
    if (renameProgram) {
        renameProgram(id);
    } else {
        notThere("The program bank view");
    }
}

void BankMenuWindows::RenameSetup(int id) {
    if (renameSetup) {
        renameSetup(id);
    } else {
        notThere("The Multi bank view");
    }
}

BankMenuWindows& bankMenuWindows() {
    static BankMenuWindows windows;
    return windows;
}

void attachBankMenuWindows() { changeHub().attach<Menu_Module::BankMenuTargets>(&bankMenuWindows()); }

}  // namespace app
