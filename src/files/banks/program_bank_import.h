#pragma once
// Importing a program bank file into the program library: the programs of the bank text in
// FILEMANData are appended to the library, each into the row of its own main category or all into
// the category the librarian shows, as the user chooses. The object store is not touched.

#include "files/opening/file_open_save.h"
#include "model/program/program_library.h"

namespace ZR5_File_Module {

// The library the import appends to (fileState().Library).
Lib_Prg_Module::ProgramLibrary& programLibrary();

// Done when the programs were appended; refused, with the library unchanged and no question asked,
// for a foreign or damaged text or one without programs. A program whose category has no library
// row (above 25), or whose row is full, goes into the current category; when that is full too it is
// left out, and the answer names it. A program the library file cannot keep (its bytes hold the end
// tag of a library record) is left out too, and the answer names it and says why.
FileResult LoadTo_Bank_Program_Data_To_Lib();

}  // namespace ZR5_File_Module
