// The openers of the info window from the app's command objects.

#include "app/composition/program_common_commands.h"
#include "editors/program/info/info_window_model.h"
#include "model/objects/edit_state.h"

namespace app {

// The common page's "INFO" shows the current channel's program in edit, on the open window too.
void ProgramCommonCommandsApp::ShowProgramInfo() {
    if (VinfoP_Module::InfoWindowOpener* opener = VinfoP_Module::opener()) opener->ShowMePrg(editState().CUR_CHANNEL);
}

}  // namespace app
