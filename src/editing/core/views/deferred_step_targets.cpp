#include "editing/core/views/deferred_step_targets.h"

namespace DeferredSteps {

namespace {
ProgramLibrary*& installedLibrary() {
    static ProgramLibrary* library = nullptr;
    return library;
}
}  // namespace

void installProgramLibrary(ProgramLibrary* library) { installedLibrary() = library; }
ProgramLibrary* programLibrary() { return installedLibrary(); }

std::string NotThereYet(const std::string& what) { return what + " is not there yet."; }

}  // namespace DeferredSteps
