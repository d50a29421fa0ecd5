#pragma once
// Opens the program librarian window ("Prg_LIB": the bank panel's and the program chooser's
// LIBRARIAN buttons) wired to the windows its menus open and to the on-line help page.

namespace app {

void ShowProgramLibrarian();

}  // namespace app
