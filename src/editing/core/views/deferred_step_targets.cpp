#include "editing/core/views/deferred_step_targets.h"

namespace DeferredSteps {

std::string NotThereYet(const std::string& what) { return what + " is not there yet."; }

}  // namespace DeferredSteps
