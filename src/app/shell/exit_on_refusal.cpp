/*
 * Ends the run through EditorShutdown::quit, so a refusal takes the same saving path as other
 * quits.
 */
#include "app/shell/exit_on_refusal.h"

#include "app/shell/editor_shutdown.h"

namespace app {

void ExitOnRefusal::QuitApplication(const platform::Problem& refusal) {
    platform::show(refusal);
    EditorShutdown::quit(0);
}

}  // namespace app
