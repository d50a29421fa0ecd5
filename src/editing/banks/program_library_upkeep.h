#pragma once
// The program librarian's upkeep of the library as a whole: a new library, clearing a category,
// deleting library and bank programs, saving the library to a library file and merging one in,
// adding the program in edit, and sorting a stored bank into the library.
//
// All work on the library of fileState() and the object store of editState(); questions go through
// platform::dialogs(), and what the open librarian window must redraw goes to its
// Lib_Prg_Module::LibraryView. Each answers the problem for its caller to show (the empty outcome
// when all went well or the user chose to stop).

#include <functional>
#include <string>
#include <vector>

#include "files/opening/file_manager.h"
#include "platform/dialogs/problem.h"

namespace LibraryUpkeep {

inline constexpr const char* kSaveChanges = "Save changes to the library?";
inline constexpr const char* kNothingInLibrary = "Nothing in the Library!";
inline constexpr const char* kSortBank = "Sort bank programs into corresponding library categories?";

// Whether any of the categories 0 to 20 holds a program.
bool Libra_CheckYes();

// Asks "Save changes to the library?" (Yes, No, Cancel) when the library holds programs; Yes saves
// through the save dialog first and stops, with the library kept, when that save was cancelled or
// failed (answering why); Cancel stops. Then empties every category and marks the library changed, so that the
// empty library is what the autosave file holds at quit.
platform::Outcome Libra_NewLibrary();

// Asks before it empties the category; then redraws it and marks the library changed.
platform::Outcome Libra_ClearCat(int category);

// Removes the given rows (0-based, of the category) and keeps the others in their order; rows
// outside the category are ignored, and no rows do nothing.
void Delete_FromLib(int category, const std::vector<int>& selectedRows);

// Deletes the stored program id on the instrument (Master_Module::COM_Delete) after asking; a
// factory program (1 to 1023) is refused with a message, an id below 1 or without a program does
// nothing.
platform::Outcome Delete_FromBank(int id);

// Saves the whole library to a library file chosen in the save dialog. An empty library is refused
// with "Nothing in the Library!" and no dialog. Done when written; a cancelled dialog is not done
// and no problem.
QSR_FileM_Module::FileDialResult F_Save_Library_As(const std::string& name);

// Merges a library file chosen in the open dialog into the library.
platform::Outcome F_Load_Library_As();

// Adds the program in edit on the current channel: the autosave file is read first when needed,
// then `startAddLib(channel)` starts the wait window "AddLib", which adds the program once it has
// arrived.
platform::Outcome Libra_AddCurrent(const std::function<void(int channel)>& startAddLib);

// Sorts the stored programs of the bank (ids bank x 128 + 1 to bank x 128 + 128 that the store
// holds) into the library, asking "Sort bank programs into corresponding library categories?":
// "By Category" puts each into its own category, "Current Category" all into the shown one,
// "Cancel" stops. A program already in its target category (compared as it would be stored
// there) is skipped. The bank is not changed and nothing is sent.
platform::Outcome Load_LibFromBank(int bank);

// The main window's bank pop-up: the stored program id goes to the library under its own
// category, read afresh from the instrument through the progress window when on line, otherwise
// as the store holds it. An id the store holds no program for adds nothing.
platform::Outcome AddStoredProgramToLibrary(int id);

// Installs the program library the progress and wait windows hand a fetched program to
// (DeferredSteps::ProgramLibrary); the application does so once at start.
void attachProgramLibrary();

}  // namespace LibraryUpkeep
