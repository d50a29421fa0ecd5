/*
 * Keeps the program library's pointer in an InstalledPointer slot and words the notice for an
 * absent window.
 */
#include "editing/core/views/deferred_step_targets.h"

#include "model/core/installed_pointer.h"

namespace DeferredSteps {

void installProgramLibrary(ProgramLibrary* library) { InstalledPointer<ProgramLibrary>::install(library); }
ProgramLibrary* programLibrary() { return InstalledPointer<ProgramLibrary>::get(); }

// "The library" gives "The library is not there yet."
std::string NotThereYet(const std::string& what) { return what + " is not there yet."; }

}  // namespace DeferredSteps
