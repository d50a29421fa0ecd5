#pragma once
// The windows that the steps of the progress and wait windows hand their data to and that are
// built elsewhere: the program library and the program loader. Each is a view
// kind of the change hub that its window attaches; the application attaches stand-ins that say in
// the status line that the window is not there yet.

#include <string>

#include "platform/dialogs/problem.h"

class ObjProgramClass;
class ZR5ProgClass;

namespace DeferredSteps {

// Lib_Prg_Module: the program library takes a copy of a stored program under a main category.
class ProgramLibrary {
public:
    virtual ~ProgramLibrary() = default;
    virtual platform::Outcome Add_Program_To_Lib(const ObjProgramClass& program, int category) = 0;
};
// The library from now on (LibraryUpkeep::attachProgramLibrary installs it at start-up), and the one
// installed (nullptr: none yet).
void installProgramLibrary(ProgramLibrary* library);
ProgramLibrary* programLibrary();

// The program loader's container: it takes the program in edit as a new stored program.
class ProgramLoaderImport {
public:
    virtual ~ProgramLoaderImport() = default;
    virtual platform::Outcome ReceivePrgEdit(const ZR5ProgClass& program) = 0;
};

// The text of a window that is not attached: "<what> is not there yet."
std::string NotThereYet(const std::string& what);

}  // namespace DeferredSteps
