/*
 * Forwards the bank menus' requests: loader entries to the arrangement loader's functions, library
 * adds to the upkeep call, whose result is then shown, and renames to callbacks that may be unset.
 * Callers of bankMenuWindows() share one instance, made on first use.
 */
#include "app/banks/bank_menu_windows.h"

#include <string>

#include "app/commands/arrangement_loader_opener.h"
#include "app/shell/status_line.h"
#include "editing/banks/program_library_upkeep.h"

namespace app {

// Here the channel comes first, but the save and load calls take the id first. Both are ints, so
// swapped arguments would compile unnoticed.
void BankMenuWindows::ProgramLoader_ShowMeX(int channel, int id) { ShowProgramLoader(channel, id); }
void BankMenuWindows::ProgramLoader_SaveProgram(int id, int channel) { SaveProgramArrangement(id, channel); }
void BankMenuWindows::ProgramLoader_LoadProgram(int id, int channel) { LoadProgramArrangement(id, channel); }
void BankMenuWindows::SetupLoader_ShowMeX(int id) { ShowSetupLoader(id); }
void BankMenuWindows::SetupLoader_SaveSetup(int id) { SaveSetupArrangement(id); }
void BankMenuWindows::SetupLoader_LoadSetup(int id) { LoadSetupArrangement(id); }
void BankMenuWindows::AddToProgramLibrary(int id) { platform::show(LibraryUpkeep::AddStoredProgramToLibrary(id)); }

void BankMenuWindows::RenameProgram(int id) {
    // Calling an unset callback would throw std::bad_function_call, so the user gets a notice
    // instead.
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

}  // namespace app
